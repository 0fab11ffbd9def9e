#pragma once
// The layout of one window class's item table: per field its attribute id,
// cell, stored form, read default or "required", and where the load runs
// the window's own handlers. StoreItemWindow and LoadItemWindow run over the
// same entries, so the store and the load cannot disagree. An entry names
// its control by member pointer: a wrong control is a compile error.
//
//   TItemDescriptor TObecne::MakeDescriptor() {
//     TDescriptorBuilder<TObecne> d;
//     const TFieldRef name = d.Text(kItemNameIdent, &TObecne::edNazev, {}, {.CopyName = true});
//     const TFieldRef typ = d.TextIndex(kTypeChoiceIdent, &TObecne::cbTyp);
//     const TFieldRef vypocet = d.Checked(kShowCalculationIdent, &TObecne::cbVypocetPolozky, true);
//     const TFieldRef odkaz = d.Custom(kItemReferencesIdent, WriteReference, ReadReference);
//     d.LoadOrder({name, typ, odkaz, vypocet, d.Handler(&TObecne::ViditelnostPolozek)});
//     return d.ItemOfClass(); // the kinds the class map gives TObecne
//   }
//   // In the family's registration file:
//   RegisterItemWindow<TObecne>();
//
// Loading sets the controls with their signals blocked; a handler that the
// window's layout runs after a value (the click handler of a check box, a
// list that depends on a choice) is a load step of its own (Handler).
// Grids, lists, reference combos, rich text and photos are Custom entries
// whose functions call the table-field primitives; shared frames bring
// their own field descriptor (Frame).

#include "persistence/ItemStore.h"
#include "persistence/ItemWindow.h"
#include "persistence/layout/ItemWindowKinds.h"
#include "persistence/layout/uRozvrzeniPolozky.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unVAIOEngine.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QVector>

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// What a load step knows besides its window.
struct TLoadContext {
  int Position = -1; // the table being loaded
  bool AsCopy = false;
};

struct TFieldOptions {
  int Col = 0;
  int Row = 0;
  // Read without a default (only at (0, 0)): a missing value stops the load
  // with the engine's "Not found".
  bool Required = false;
  // A load as a copy appends " - kopie" (Text and StringField).
  bool CopyName = false;
  // Written for the valuation writers, never read back.
  bool StoreOnly = false;
  // Read, never written (a second read of a field written elsewhere).
  bool LoadOnly = false;
};

// One field. Owner is the object the entry's member pointers belong to: the
// window, or the frame whose descriptor it belongs to.
struct TFieldEntry {
  int Ident = 0;
  int Col = 0;
  int Row = 0;
  TStoredForm Form = TStoredForm::Custom;
  bool Required = false;
  bool Stored = true;
  bool Loaded = true;
  // The entries of the class's item-table layout that this entry stores and
  // loads (a description: its text and its photos), with the defaults its
  // load reads; empty for an entry made from an id alone.
  std::vector<TLayoutEntry> Layout;
  std::function<void(void *Owner, TVAIOEngine &Engine)> Store;
  std::function<void(void *Owner, TVAIOEngine &Engine, const TLoadContext &Context)> Load;
  // Puts a value unlike the read default into the control, for the
  // round-trip tests; a custom entry may have none.
  std::function<void(void *Owner)> Sample;
  // The controls whose changes by the user are changes of the item.
  std::function<QList<QObject *>(void *Owner)> Controls;
};

// A step of the load: read entry Entry (an index into the entries), or run Handler.
struct TLoadStep {
  int Entry = -1;
  std::function<void(void *Owner, const TLoadContext &Context)> Handler;
  // The frame the step came with (-1: the window's own), so that a reload of
  // a frame's fields runs that frame's handlers too.
  int Frame = -1;
};

// Entries and load steps of a window class or of a shared frame.
class TFieldDescriptor {
public:
  const std::vector<TFieldEntry> &Entries() const { return FEntries; }
  const std::vector<TLoadStep> &LoadSteps() const { return FSteps; }

  // Writes the stored entries into Engine's current table, in entry order.
  void Store(void *Owner, TVAIOEngine &Engine) const;
  // Runs the load steps in order against Engine's current table. A handler
  // that made another table current (a reference-combo refill) gets the
  // table at Context.Position back before the next read.
  void Load(void *Owner, TVAIOEngine &Engine, const TLoadContext &Context) const;
  // The load steps of the entries with these ids, and the handlers of the
  // frames those entries belong to, in load order.
  void Reload(void *Owner, TVAIOEngine &Engine, std::span<const int> Idents, const TLoadContext &Context) const;
  // Sample values into every control that has one (round-trip tests).
  void FillSample(void *Owner) const;
  QList<QObject *> Controls(void *Owner) const;

protected:
  std::vector<TFieldEntry> FEntries;
  std::vector<TLoadStep> FSteps;
  template <class> friend class TDescriptorBuilder;
};

// The descriptor of a window class: its fields and the item kinds it edits.
class TItemDescriptor : public TFieldDescriptor {
public:
  // The first is the tag of a table a first store creates.
  const std::vector<int> &Kinds() const { return FKinds; }
  bool EditsKind(int Tag) const;
  // Window as the owner the entries expect; raises when Window is not of
  // the descriptor's class.
  void *Owner(IItemWindow &Window) const;
  // Runs after the item's table has been written: the further tables a
  // window keeps itself (the samples of the market kinds), each built and
  // written whole by the function.
  void AfterStore(void *Owner) const;

private:
  std::vector<int> FKinds;
  void *(*FOwner)(IItemWindow &) = nullptr;
  std::vector<std::function<void(void *Owner)>> FAfterStore;
  template <class> friend class TDescriptorBuilder;
};

// The registry of window classes with a descriptor: the factory creates
// windows through it and the round-trip test runs over all of it.
struct TRegisteredItemWindow {
  QString ClassName;
  std::shared_ptr<const TItemDescriptor> Descriptor;
  std::function<std::unique_ptr<IItemWindow>()> Create;
  // A window for the item kind it is opened for; Create makes one for the
  // descriptor's first kind. Every registration has both.
  std::function<std::unique_ptr<IItemWindow>(int Kind)> CreateForKind;
};
// Registers a class, replacing an earlier registration of the name.
const TItemDescriptor &RegisterItemWindow(const QString &ClassName, TItemDescriptor Descriptor,
                                          std::function<std::unique_ptr<IItemWindow>()> Create);
// For a class whose window depends on the kind it is opened for (the text
// editor takes its kind as AIDEditoru).
const TItemDescriptor &RegisterItemWindow(const QString &ClassName, TItemDescriptor Descriptor,
                                          std::function<std::unique_ptr<IItemWindow>(int Kind)> CreateForKind);

// The kind a window is opened for, for a class whose window depends on it
// (the text editor): RegisterItemWindow<W> makes such a class's windows
// with W(TOpenedKind).
struct TOpenedKind {
  int Kind = 0;
};

// Registers window class W under the class name of its meta object with the
// descriptor W::MakeDescriptor(). A window is W() or, where W has that constructor,
// W(TOpenedKind), then set up by its AfterConstruction.
template <class W> const TItemDescriptor &RegisterItemWindow() {
  std::function<std::unique_ptr<IItemWindow>(int)> create = [](int Kind) -> std::unique_ptr<IItemWindow> {
    std::unique_ptr<W> window;
    if constexpr (std::constructible_from<W, TOpenedKind>)
      window = std::make_unique<W>(TOpenedKind{Kind});
    else
      window = std::make_unique<W>();
    if constexpr (requires { window->AfterConstruction(); })
      window->AfterConstruction();
    return window;
  };
  return RegisterItemWindow(QString::fromLatin1(W::staticMetaObject.className()), W::MakeDescriptor(),
                            std::move(create));
}

void UnregisterItemWindow(const QString &ClassName);
// Null for a class that is not registered.
const TRegisteredItemWindow *FindItemWindow(const QString &ClassName);
// In the order of registration.
QVector<TRegisteredItemWindow> RegisteredItemWindows();

// Calls OnChange with the control when the user changes a control of the
// window's descriptor (an edit left or confirmed, a combo choice, a button
// click); never while a window is being loaded.
void TrackItemChanges(IItemWindow &Window, std::function<void(QObject *Sender)> OnChange);

// A reference to an entry, for LoadOrder.
struct TFieldRef {
  int Index = -1;
};
// Load steps, for LoadOrder: those of a handler or of a frame.
struct TStepGroup {
  std::vector<TLoadStep> Steps;
};
// One item of an explicit load order.
struct TLoadItem {
  TLoadItem(TFieldRef Ref) : Steps{TLoadStep{Ref.Index, {}}} {}
  TLoadItem(TStepGroup Group) : Steps(std::move(Group.Steps)) {}
  std::vector<TLoadStep> Steps;
};

namespace descriptor_detail {
QString ReadText(TVAIOEngine &Engine, int Ident, const QString &Default, const TFieldOptions &Options);
double ReadDouble(TVAIOEngine &Engine, int Ident, double Default, const TFieldOptions &Options);
std::int32_t ReadInteger(TVAIOEngine &Engine, int Ident, std::int32_t Default, const TFieldOptions &Options);
bool ReadBoolean(TVAIOEngine &Engine, int Ident, bool Default, const TFieldOptions &Options);
// Text first, then the index; an index out of range selects nothing. An
// editable box without a choice keeps the text.
void SetComboTextAndIndex(QComboBox &Combo, const QString &Text, int Index);
// Also unchecks a radio button of an exclusive group.
void SetButtonChecked(QAbstractButton &Button, bool Checked);
// A choice other than the current one, or a typed text in an empty editable box.
void SampleCombo(QComboBox &Combo);
// Another item of the list, when it has any.
void SampleIndex(QComboBox &Combo);
QString SampleText(int Ident);
void CheckOptions(const TFieldOptions &Options);
} // namespace descriptor_detail

// A member of a base of W as a member of W, so that the builder of W takes
// it: a family's shared fields bind once for every window class.
template <class W, class C, class B>
requires std::derived_from<W, B> C *W::*Clen(C *B::*Member) { return Member; }
// The same for a member that is no pointer (a text, a number the window keeps).
template <class W, class T, class B>
requires std::derived_from<W, B> T W::*Clen(T B::*Member) { return Member; }

template <class W> class TDescriptorBuilder {
public:
  // Entries of the window class's item-table layout: the id, cell, stored
  // form and read default are the layout's; Options adds what only the
  // window knows (the copy suffix, a store-only or load-only entry).
  template <std::derived_from<QLineEdit> C>
  TFieldRef Text(const TLayoutEntry &E, C *W::*Edit, TFieldOptions Options = {}) {
    CheckForm(E, TStoredForm::Text);
    return Bind(Text(E.Ident, Edit, QString::fromUtf8(E.DefaultText), At(E, Options)), E);
  }
  template <std::derived_from<TEditV> C>
  TFieldRef TextNumber(const TLayoutEntry &E, C *W::*Edit, TFieldOptions Options = {}) {
    CheckForm(E, TStoredForm::TextNumber);
    return Bind(TextNumber(E.Ident, Edit, QString::fromUtf8(E.DefaultText), E.DefaultNumber, At(E, Options)), E);
  }
  template <std::derived_from<QComboBox> C>
  TFieldRef TextIndex(const TLayoutEntry &E, C *W::*Combo, TFieldOptions Options = {}) {
    CheckForm(E, TStoredForm::TextIndex);
    return Bind(TextIndex(E.Ident, Combo, QString::fromUtf8(E.DefaultText), E.DefaultInteger, At(E, Options)), E);
  }
  template <std::derived_from<TComboBoxV> C>
  TFieldRef TextIndexCodeValue(const TLayoutEntry &E, C *W::*Combo, TFieldOptions Options = {}) {
    CheckForm(E, TStoredForm::TextIndexCodeValue);
    return Bind(
        TextIndexCodeValue(E.Ident, Combo, QString::fromUtf8(E.DefaultText), E.DefaultInteger, false, At(E, Options)),
        E);
  }
  template <std::derived_from<QAbstractButton> C>
  TFieldRef Checked(const TLayoutEntry &E, C *W::*Box, TFieldOptions Options = {}) {
    CheckForm(E, TStoredForm::Checked);
    return Bind(Checked(E.Ident, Box, E.DefaultInteger != 0, At(E, Options)), E);
  }
  TFieldRef StringField(const TLayoutEntry &E, QString W::*Field, TFieldOptions Options = {}) {
    CheckForm(E, TStoredForm::StringField);
    return Bind(StringField(E.Ident, Field, QString::fromUtf8(E.DefaultText), At(E, Options)), E);
  }
  // A combo box kept by its item index alone (a list that the decree in
  // force rebuilds); an index outside the list selects nothing.
  template <std::derived_from<QComboBox> C>
  TFieldRef Index(const TLayoutEntry &E, C *W::*Combo, TFieldOptions Options = {}) {
    CheckForm(E, TStoredForm::Index);
    Options = At(E, Options);
    TFieldEntry e = Entry(E.Ident, TStoredForm::Index, Options);
    e.Store = [=](void *o, TVAIOEngine &en) {
      en.WriteInteger(E.Ident, (Self(o).*Combo)->currentIndex(), Options.Col, Options.Row);
    };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &) {
      C *combo = Self(o).*Combo;
      const int index = descriptor_detail::ReadInteger(en, E.Ident, E.DefaultInteger, Options);
      const QSignalBlocker blocker(combo);
      combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    };
    e.Sample = [=](void *o) { descriptor_detail::SampleIndex(*(Self(o).*Combo)); };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*Combo}; };
    return Bind(Add(std::move(e)), E);
  }
  // A field of the layout written and read by functions of its own.
  TFieldRef Custom(const TLayoutEntry &E, std::function<void(W &)> Store,
                   std::function<void(W &, const TLoadContext &)> Load, std::function<void(W &)> Sample = {},
                   std::function<QList<QObject *>(W &)> Controls = {}, TFieldOptions Options = {}) {
    return Bind(
        Custom(E.Ident, std::move(Store), std::move(Load), std::move(Sample), std::move(Controls), At(E, Options)), E);
  }
  // An entry of the layout that a dialog of the window keeps in the item's
  // table: the window's store and load pass it by.
  TFieldRef KeptByDialog(const TLayoutEntry &E) { return Custom(E, {}, {}); }
  // Entry Ref also stores and loads E (a description's photos beside its text).
  TFieldRef Bind(TFieldRef Ref, const TLayoutEntry &E) {
    FEntries[size_t(Ref.Index)].Layout.push_back(E);
    return Ref;
  }

  template <std::derived_from<QLineEdit> C>
  TFieldRef Text(int Ident, C *W::*Edit, const QString &Default = {}, const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::Text, Options);
    e.Store = [=](void *o, TVAIOEngine &en) { en.WriteText(Ident, (Self(o).*Edit)->text(), Options.Col, Options.Row); };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &c) {
      QString text = descriptor_detail::ReadText(en, Ident, Default, Options);
      if (Options.CopyName && c.AsCopy)
        text = CopyName(text);
      C *edit = Self(o).*Edit;
      const QSignalBlocker blocker(edit);
      edit->setText(text);
    };
    e.Sample = [=](void *o) { (Self(o).*Edit)->setText(descriptor_detail::SampleText(Ident)); };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*Edit}; };
    return Add(std::move(e));
  }

  template <std::derived_from<TEditV> C>
  TFieldRef TextNumber(int Ident, C *W::*Edit, const QString &DefaultText, double DefaultNumber,
                       const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::TextNumber, Options);
    e.Store = [=](void *o, TVAIOEngine &en) {
      C *edit = Self(o).*Edit;
      en.WriteText(Ident, edit->text(), Options.Col, Options.Row);
      en.WriteDouble(Ident, edit->Value, Options.Col, Options.Row);
    };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &) {
      C *edit = Self(o).*Edit;
      const QSignalBlocker blocker(edit);
      edit->setText(descriptor_detail::ReadText(en, Ident, DefaultText, Options));
      edit->Value = descriptor_detail::ReadDouble(en, Ident, DefaultNumber, Options);
    };
    e.Sample = [=](void *o) {
      C *edit = Self(o).*Edit;
      edit->Value = 12.5 + Ident;
      edit->setText(QString::number(edit->Value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*Edit}; };
    return Add(std::move(e));
  }

  template <std::derived_from<QComboBox> C>
  TFieldRef TextIndex(int Ident, C *W::*Combo, const QString &DefaultText = {}, int DefaultIndex = -1,
                      const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::TextIndex, Options);
    e.Store = [=](void *o, TVAIOEngine &en) {
      C *combo = Self(o).*Combo;
      en.WriteText(Ident, combo->currentText(), Options.Col, Options.Row);
      en.WriteInteger(Ident, combo->currentIndex(), Options.Col, Options.Row);
    };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &) {
      const QString text = descriptor_detail::ReadText(en, Ident, DefaultText, Options);
      descriptor_detail::SetComboTextAndIndex(*(Self(o).*Combo), text,
                                              descriptor_detail::ReadInteger(en, Ident, DefaultIndex, Options));
    };
    e.Sample = [=](void *o) { descriptor_detail::SampleCombo(*(Self(o).*Combo)); };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*Combo}; };
    return Add(std::move(e));
  }

  // The code is the item data of the chosen line (TComboBoxV::AddObject).
  template <std::derived_from<QComboBox> C>
  TFieldRef TextCode(int Ident, C *W::*Combo, const QString &DefaultText = {}, int DefaultCode = -1,
                     const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::TextCode, Options);
    e.Store = [=](void *o, TVAIOEngine &en) {
      C *combo = Self(o).*Combo;
      const int index = combo->currentIndex();
      en.WriteText(Ident, combo->currentText(), Options.Col, Options.Row);
      en.WriteInteger(Ident, index >= 0 ? ComboObject(*combo, index) : 0, Options.Col, Options.Row);
    };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &) {
      C *combo = Self(o).*Combo;
      const QString text = descriptor_detail::ReadText(en, Ident, DefaultText, Options);
      const int code = descriptor_detail::ReadInteger(en, Ident, DefaultCode, Options);
      descriptor_detail::SetComboTextAndIndex(*combo, text, ComboIndexOfObject(*combo, code));
    };
    e.Sample = [=](void *o) { descriptor_detail::SampleCombo(*(Self(o).*Combo)); };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*Combo}; };
    return Add(std::move(e));
  }

  // LoadValue: the code value is read back into the combo's Value (default 0);
  // otherwise it is only for the valuation writers.
  template <std::derived_from<TComboBoxV> C>
  TFieldRef TextIndexCodeValue(int Ident, C *W::*Combo, const QString &DefaultText = {}, int DefaultIndex = -1,
                               bool LoadValue = false, const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::TextIndexCodeValue, Options);
    e.Store = [=](void *o, TVAIOEngine &en) {
      C *combo = Self(o).*Combo;
      en.WriteText(Ident, combo->currentText(), Options.Col, Options.Row);
      en.WriteInteger(Ident, combo->currentIndex(), Options.Col, Options.Row);
      en.WriteDouble(Ident, ComboSelectedCodeValue(*combo), Options.Col, Options.Row);
    };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &) {
      C *combo = Self(o).*Combo;
      const QString text = descriptor_detail::ReadText(en, Ident, DefaultText, Options);
      descriptor_detail::SetComboTextAndIndex(*combo, text,
                                              descriptor_detail::ReadInteger(en, Ident, DefaultIndex, Options));
      if (LoadValue)
        combo->Value = descriptor_detail::ReadDouble(en, Ident, 0, Options);
    };
    e.Sample = [=](void *o) { descriptor_detail::SampleCombo(*(Self(o).*Combo)); };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*Combo}; };
    return Add(std::move(e));
  }

  template <std::derived_from<QAbstractButton> C>
  TFieldRef Checked(int Ident, C *W::*Box, bool Default = false, const TFieldOptions &Options = {}) {
    return Button(Ident, TStoredForm::Checked, Box, Default, Options);
  }

  template <std::derived_from<QAbstractButton> C>
  TFieldRef Radio(int Ident, C *W::*RadioButton, bool Default = false, const TFieldOptions &Options = {}) {
    return Button(Ident, TStoredForm::Radio, RadioButton, Default, Options);
  }

  // Stored as 0 when First is checked, else 1; the load checks the matching button.
  template <std::derived_from<QAbstractButton> C>
  TFieldRef RadioPair(int Ident, C *W::*First, C *W::*Second, int Default = 0, const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::RadioPair, Options);
    e.Store = [=](void *o, TVAIOEngine &en) {
      en.WriteInteger(Ident, (Self(o).*First)->isChecked() ? 0 : 1, Options.Col, Options.Row);
    };
    const auto set = [=](void *o, int value) {
      C *first = Self(o).*First;
      C *second = Self(o).*Second;
      const QSignalBlocker b1(first);
      const QSignalBlocker b2(second);
      descriptor_detail::SetButtonChecked(*first, value == 0);
      descriptor_detail::SetButtonChecked(*second, value != 0);
    };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &) {
      set(o, descriptor_detail::ReadInteger(en, Ident, Default, Options));
    };
    e.Sample = [=](void *o) { set(o, Default == 0 ? 1 : 0); };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*First, Self(o).*Second}; };
    return Add(std::move(e));
  }

  // A string kept outside the controls (a frame's justification text).
  TFieldRef StringField(int Ident, QString W::*Field, const QString &Default = {}, const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::StringField, Options);
    e.Store = [=](void *o, TVAIOEngine &en) { en.WriteText(Ident, Self(o).*Field, Options.Col, Options.Row); };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &c) {
      QString text = descriptor_detail::ReadText(en, Ident, Default, Options);
      if (Options.CopyName && c.AsCopy)
        text = CopyName(text);
      Self(o).*Field = text;
    };
    e.Sample = [=](void *o) { Self(o).*Field = descriptor_detail::SampleText(Ident); };
    return Add(std::move(e));
  }

  // A field written and read by functions of its own (the table-field
  // primitives). Ident names the field for readers of the descriptor; the
  // functions decide what they write under it. Sample and Controls are
  // optional.
  TFieldRef Custom(int Ident, std::function<void(W &)> Store, std::function<void(W &, const TLoadContext &)> Load,
                   std::function<void(W &)> Sample = {}, std::function<QList<QObject *>(W &)> Controls = {},
                   const TFieldOptions &Options = {}) {
    TFieldEntry e = Entry(Ident, TStoredForm::Custom, Options);
    if (Store)
      e.Store = [Store](void *o, TVAIOEngine &) { Store(Self(o)); };
    else
      e.Stored = false;
    if (Load)
      e.Load = [Load](void *o, TVAIOEngine &, const TLoadContext &c) { Load(Self(o), c); };
    else
      e.Loaded = false;
    if (Sample)
      e.Sample = [Sample](void *o) { Sample(Self(o)); };
    if (Controls)
      e.Controls = [Controls](void *o) { return Controls(Self(o)); };
    return Add(std::move(e));
  }

  // The entries of a frame's descriptor, for the frame held in Member; its load
  // steps join the load order here.
  template <class F> TStepGroup Frame(F *W::*Member, const TFieldDescriptor &FrameFields) {
    const auto frame = [Member](void *o) -> void * { return static_cast<void *>(Self(o).*Member); };
    const int base = int(FEntries.size());
    const int frameNumber = FFrames++;
    for (const TFieldEntry &entry : FrameFields.Entries()) {
      TFieldEntry e = entry;
      if (entry.Store)
        e.Store = [frame, f = entry.Store](void *o, TVAIOEngine &en) { f(frame(o), en); };
      if (entry.Load)
        e.Load = [frame, f = entry.Load](void *o, TVAIOEngine &en, const TLoadContext &c) { f(frame(o), en, c); };
      if (entry.Sample)
        e.Sample = [frame, f = entry.Sample](void *o) { f(frame(o)); };
      if (entry.Controls)
        e.Controls = [frame, f = entry.Controls](void *o) { return f(frame(o)); };
      FEntries.push_back(std::move(e));
    }
    TStepGroup group;
    for (const TLoadStep &step : FrameFields.LoadSteps()) {
      TLoadStep s;
      s.Frame = frameNumber;
      if (step.Entry >= 0)
        s.Entry = base + step.Entry;
      else
        s.Handler = [frame, h = step.Handler](void *o, const TLoadContext &c) { h(frame(o), c); };
      group.Steps.push_back(s);
      FSequence.push_back(std::move(s));
    }
    return group;
  }

  // A handler that the load runs at this point of the order: a member
  // function or a callable taking the window (and optionally the context).
  template <class H> TStepGroup Handler(H Function) {
    TLoadStep step;
    if constexpr (std::is_invocable_v<H, W &, const TLoadContext &>)
      step.Handler = [Function](void *o, const TLoadContext &c) { std::invoke(Function, Self(o), c); };
    else
      step.Handler = [Function](void *o, const TLoadContext &) { std::invoke(Function, Self(o)); };
    FSequence.push_back(step);
    return TStepGroup{{std::move(step)}};
  }

  // Replaces the load order (by default the order of the entries with the
  // handlers where they were added). Every entry that is read appears once.
  void LoadOrder(std::initializer_list<TLoadItem> Items) {
    LoadOrder(std::span<const TLoadItem>(Items.begin(), Items.size()));
  }
  void LoadOrder(std::span<const TLoadItem> Items) {
    std::vector<TLoadStep> sequence;
    std::vector<int> seen(FEntries.size(), 0);
    for (const TLoadItem &item : Items)
      for (const TLoadStep &step : item.Steps) {
        if (step.Entry >= 0) {
          if (step.Entry >= int(FEntries.size()) || !FEntries[size_t(step.Entry)].Loaded)
            throw std::logic_error("load order: an entry that is not read");
          ++seen[size_t(step.Entry)];
        }
        sequence.push_back(step);
      }
    for (size_t i = 0; i < FEntries.size(); ++i)
      if (seen[i] != (FEntries[i].Loaded ? 1 : 0))
        throw std::logic_error("load order: every entry that is read appears once");
    FSequence = std::move(sequence);
  }

  // A function the store runs once the item's table is in the working file
  // (see TItemDescriptor::AfterStore); item descriptors only.
  void AfterStore(std::function<void(W &)> Function) {
    FAfterStore.push_back([Function](void *o) { Function(Self(o)); });
  }

  TFieldDescriptor Fields() const {
    TFieldDescriptor fields;
    fields.FEntries = FEntries;
    fields.FSteps = FSequence;
    return fields;
  }

  // Kinds: the first is the tag of a table a first store creates.
  TItemDescriptor Item(std::vector<int> Kinds) const requires std::derived_from<W, IItemWindow> {
    if (Kinds.empty())
      throw std::logic_error("an item descriptor edits at least one kind");
    TItemDescriptor item;
    item.FEntries = FEntries;
    item.FSteps = FSequence;
    item.FKinds = std::move(Kinds);
    item.FAfterStore = FAfterStore;
    item.FOwner = [](IItemWindow &window) -> void * { return static_cast<void *>(dynamic_cast<W *>(&window)); };
    return item;
  }

  // With the kinds that kItemWindowClasses gives the class.
  TItemDescriptor ItemOfClass(std::string_view ClassName) const requires std::derived_from<W, IItemWindow> {
    std::vector<int> kinds = ItemWindowClassKinds(ClassName);
    if (kinds.empty())
      throw std::logic_error("not an item window class");
    return Item(std::move(kinds));
  }
  // With the kinds of W's own class, named by its meta object.
  TItemDescriptor ItemOfClass() const requires std::derived_from<W, IItemWindow> {
    return ItemOfClass(W::staticMetaObject.className());
  }

private:
  static W &Self(void *Owner) { return *static_cast<W *>(Owner); }

  static void CheckForm(const TLayoutEntry &E, TStoredForm Form) {
    if (E.Form != Form)
      throw std::logic_error("the layout stores the entry in another form");
  }
  static TFieldOptions At(const TLayoutEntry &E, TFieldOptions Options) {
    Options.Col = E.Col;
    Options.Row = E.Row;
    Options.Required = E.Required;
    return Options;
  }

  static TFieldEntry Entry(int Ident, TStoredForm Form, const TFieldOptions &Options) {
    descriptor_detail::CheckOptions(Options);
    TFieldEntry e;
    e.Ident = Ident;
    e.Col = Options.Col;
    e.Row = Options.Row;
    e.Form = Form;
    e.Required = Options.Required;
    e.Stored = !Options.LoadOnly;
    e.Loaded = !Options.StoreOnly;
    return e;
  }

  TFieldRef Add(TFieldEntry Entry) {
    const int index = int(FEntries.size());
    if (Entry.Loaded)
      FSequence.push_back(TLoadStep{index, {}});
    FEntries.push_back(std::move(Entry));
    return TFieldRef{index};
  }

  template <class C>
  TFieldRef Button(int Ident, TStoredForm Form, C *W::*Box, bool Default, const TFieldOptions &Options) {
    TFieldEntry e = Entry(Ident, Form, Options);
    e.Store = [=](void *o, TVAIOEngine &en) {
      en.WriteBoolean(Ident, (Self(o).*Box)->isChecked(), Options.Col, Options.Row);
    };
    e.Load = [=](void *o, TVAIOEngine &en, const TLoadContext &) {
      C *box = Self(o).*Box;
      const QSignalBlocker blocker(box);
      descriptor_detail::SetButtonChecked(*box, descriptor_detail::ReadBoolean(en, Ident, Default, Options));
    };
    e.Sample = [=](void *o) { descriptor_detail::SetButtonChecked(*(Self(o).*Box), !Default); };
    e.Controls = [=](void *o) { return QList<QObject *>{Self(o).*Box}; };
    return Add(std::move(e));
  }

  std::vector<TFieldEntry> FEntries;
  std::vector<TLoadStep> FSequence;
  std::vector<std::function<void(void *Owner)>> FAfterStore;
  int FFrames = 0;
};
