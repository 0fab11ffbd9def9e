#pragma once

// How the bytes of a web answer or page become text.
enum TKodovani {
  koUnicode = 0, // by the character set that the answer declares
  koUTF8 = 1,
  koWin1250 = 2 // the program's 8-bit code page
};
