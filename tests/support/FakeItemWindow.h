#pragma once
// An open item window as the document store and the dialogs see it, without
// a descriptor: it keeps a position and records what is asked of it.

#include "storage/document/uRozhraniOken.h"

#include <QString>
#include <QVector>

#include <span>

struct TFakeItemWindow : IItemWindow {
  int Position = 0;
  int PositionChanges = 0;
  QVector<bool> Stores; // the Flush flag of every store
  QVector<int> Loads;
  QVector<bool> LoadsAsCopy;
  QVector<QVector<int>> Reloads; // the ids of every field reload

  int PoziceVSouboru() const override { return Position; }
  void SetPoziceVSouboru(int P) override {
    Position = P;
    ++PositionChanges;
  }
  int VCastiPosudku() const override { return 0; }
  void SetVCastiPosudku(int) override {}
  const TItemDescriptor *Descriptor() const override { return nullptr; }
  int ItemKind() const override { return 0; }
  QString NazevTridy() const override { return QStringLiteral("TFakeItemWindow"); }
  void ZadostOAktualizaciUdaju() override {}
  void StoreItemWindow(bool Flush) override { Stores.append(Flush); }
  void LoadItemWindow(int P, bool AsCopy) override {
    Loads.append(P);
    LoadsAsCopy.append(AsCopy);
  }
  void ReloadFields(std::span<const int> Idents) override {
    Reloads.append(QVector<int>(Idents.begin(), Idents.end()));
  }
};
