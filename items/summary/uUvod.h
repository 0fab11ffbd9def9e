#pragma once
// The report's introduction (item kind 1100) and its user template.

#include "items/summary/uREText.h"

class TUvod : public TREText {
  Q_OBJECT
public:
  explicit TUvod(QWidget *AOwner = nullptr);

  static TItemDescriptor MakeDescriptor();

  void UlozUvod();
  void OdstranUvod();
  bool ExistujeUvod() const;

protected:
  void FormCreate() override;
};
