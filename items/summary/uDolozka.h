#pragma once
// The expert clause (item kind 1101) and its user template.

#include "items/summary/uREText.h"

class TDolozka : public TREText {
  Q_OBJECT
public:
  explicit TDolozka(QWidget *AOwner = nullptr);

  static TItemDescriptor MakeDescriptor();

  void UlozDolozku();
  void OdstranDolozku();
  bool ExistujeDolozka() const;

protected:
  void FormCreate() override;
};
