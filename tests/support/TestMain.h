#pragma once
// The body of every test main: a fresh program folder for every test, the
// checks run around every test (TestChecks.h) and the test run.
// The caller has made the application object.

int RunTestsInProgramFolder(int argc, char **argv);
