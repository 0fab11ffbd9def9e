#pragma once
// The body of every test main: a temporary program folder and the test run.
// The caller has made the application object.

int RunTestsInProgramFolder(int argc, char **argv);
