#pragma once
// Every seam that the application installs into the layers below it: the
// services the core calls back, the valuation writers of each family and
// the item windows of each family. The program calls it once at start-up,
// before the first document; tests that run the whole application call it
// too. Again without harm. The user-interface service is not among them:
// the program and the tests each bring their own.

void InstallValmira();
