#pragma once
// The user of a benchmark: the scripted user-interface service of the tests,
// answering every message box with its default button, and a project-properties
// window that the user closes as soon as it opens. No benchmark waits for a
// person; what would have been shown is told when the run ends.

#include "storage/document/uRozhraniOken.h"
#include "tests/support/ScriptedUserInterface.h"

class TBenchUser final {
public:
  // Install after the main window, which installs the real properties window.
  TBenchUser();
  ~TBenchUser();
  TBenchUser(const TBenchUser &) = delete;
  TBenchUser &operator=(const TBenchUser &) = delete;

  // How often the project properties were opened.
  int PropertiesShown() const { return FProperties.Shown; }

  TScriptedUserInterface UI;

private:
  class TProperties final : public IProjectProperties {
  public:
    explicit TProperties(IProjectProperties *Real) : FReal(Real) {}
    void ShowProjectProperties() override { ++Shown; }
    // Runs hidden, so the real window does it.
    bool MakeCostValueSection(bool TreeHasItems) override {
      return FReal && FReal->MakeCostValueSection(TreeHasItems);
    }
    int Shown = 0;

  private:
    IProjectProperties *FReal;
  };

  IProjectProperties *FPrevious;
  TProperties FProperties;
};
