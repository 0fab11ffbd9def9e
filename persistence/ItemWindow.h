#pragma once
// What the store and load of item tables need of an item window. The item
// window base of items/framework implements it; persistence knows no window
// class of its own.

#include <QString>

class TItemDescriptor;

class IItemWindow {
public:
  virtual ~IItemWindow() = default;

  // Position of the item's table in the working file: -1 while the item has
  // no table yet, never 0 (the file header lies there). A store that moves
  // a grown table updates it.
  virtual int PoziceVSouboru() const = 0;
  virtual void SetPoziceVSouboru(int Position) = 0;
  // The report section of the item, stored as field 4293.
  virtual int VCastiPosudku() const = 0;
  virtual void SetVCastiPosudku(int Section) = 0;

  // The layout of the window's item table; null for a class that has none,
  // which can then be neither stored nor loaded.
  virtual const TItemDescriptor *Descriptor() const = 0;
  // The tag the first store gives the item's table: the first kind of the
  // descriptor, unless the window edits several (the text editor).
  virtual int ItemKind() const;
  // The class name, for messages.
  virtual QString NazevTridy() const = 0;
  // Asks for the window's data refresh once the event loop resumes; every
  // load ends with it.
  virtual void ZadostOAktualizaciUdaju() = 0;
};
