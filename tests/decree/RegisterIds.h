#pragma once
// Every decree and regime id of the register, decrees first (newest first).

#include "decree/uSeznamPredpisu.h"

#include <vector>

inline std::vector<int> AllRegisterIds() {
  std::vector<int> ids;
  for (const TRegisterEntry &e : kDecreeRegister)
    ids.push_back(e.Id);
  for (const TRegisterEntry &e : kRegimeRegister)
    ids.push_back(e.Id);
  return ids;
}
