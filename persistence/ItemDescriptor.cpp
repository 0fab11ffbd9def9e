/*
 * Moves values between a window's controls and its item table, and keeps the registry of window
 * classes. Storing follows the order of the entries, loading the separate list of steps, and both
 * reach the controls through functions that take an untyped owner pointer. The registry is a
 * shared list beside a map of registrations still waiting to run, and a lookup runs the waiting
 * one before it reads the list. The helpers at the end read single values and set controls for the
 * entries that the builder makes.
 */
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemWindowOnDemand.h"

#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHash>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- field descriptors

void TFieldDescriptor::Store(void *Owner, TVAIOEngine &Engine) const {
  // An entry without a store function must have Stored off, as the call is not guarded; the
  // builder's Custom sees to that.
  for (const TFieldEntry &e : FEntries)
    if (e.Stored)
      e.Store(Owner, Engine);
}

namespace {

// Runs the steps that Runs picks. A handler that made another table current
// (a reference-combo refill) gets the table at Context.Position back before
// the next read.
template <class R>
void RunLoadSteps(const std::vector<TFieldEntry> &Entries, const std::vector<TLoadStep> &Steps, void *Owner,
                  TVAIOEngine &Engine, const TLoadContext &Context, R Runs) {
  // The table current on entry is taken as the one to load, so the caller must have opened it.
  const int table = Engine.TableID();
  for (const TLoadStep &step : Steps) {
    if (!Runs(step))
      continue;
    if (step.Entry < 0) {
      step.Handler(Owner, Context);
      continue;
    }
    // Handlers do not restore the table themselves, so the check stands before each read. Without
    // a positive Position there is no table to go back to and it is skipped.
    if (Engine.TableID() != table && Context.Position > 0) {
      int id = 0;
      int next = 0;
      Engine.OpenTable(Context.Position, id, next);
    }
    Entries[size_t(step.Entry)].Load(Owner, Engine, Context);
  }
}

} // namespace

void TFieldDescriptor::Load(void *Owner, TVAIOEngine &Engine, const TLoadContext &Context) const {
  RunLoadSteps(FEntries, FSteps, Owner, Engine, Context, [](const TLoadStep &) { return true; });
}

void TFieldDescriptor::Reload(void *Owner, TVAIOEngine &Engine, std::span<const int> Idents,
                              const TLoadContext &Context) const {
  const auto named = [&](const TLoadStep &step) {
    return step.Entry >= 0 &&
           std::find(Idents.begin(), Idents.end(), FEntries[size_t(step.Entry)].Ident) != Idents.end();
  };
  // The frames are collected in a pass of their own, because a frame's handler may stand before
  // the named field in the load order. If a frame has fields 10 and 11 and one handler, reloading
  // 11 runs field 11 and the handler, but not field 10.
  std::vector<int> frames;
  bool any = false;
  for (const TLoadStep &step : FSteps)
    if (named(step)) {
      any = true;
      if (step.Frame >= 0)
        frames.push_back(step.Frame);
    }
  if (!any)
    return;
  RunLoadSteps(FEntries, FSteps, Owner, Engine, Context, [&](const TLoadStep &step) {
    if (step.Entry >= 0)
      return named(step);
    // The window's own handlers have Frame -1 and do not run in a reload.
    return step.Frame >= 0 && std::find(frames.begin(), frames.end(), step.Frame) != frames.end();
  });
}

void TFieldDescriptor::FillSample(void *Owner) const {
  for (const TFieldEntry &e : FEntries)
    if (e.Sample)
      e.Sample(Owner);
}

QList<QObject *> TFieldDescriptor::Controls(void *Owner) const {
  QList<QObject *> controls;
  for (const TFieldEntry &e : FEntries)
    if (e.Controls)
      controls += e.Controls(Owner);
  return controls;
}

bool TItemDescriptor::EditsKind(int Tag) const { return std::find(FKinds.begin(), FKinds.end(), Tag) != FKinds.end(); }

void *TItemDescriptor::Owner(IItemWindow &Window) const {
  // FOwner casts dynamically and gives null for a window of another class. The entries later cast
  // the pointer back unchecked, so a mismatch has to stop here.
  void *owner = FOwner ? FOwner(Window) : nullptr;
  if (!owner)
    throw Exception(QStringLiteral("Okno %1 neodpovídá popisu své tabulky položky !").arg(Window.NazevTridy()));
  return owner;
}

void TItemDescriptor::AfterStore(void *Owner) const {
  for (const auto &f : FAfterStore)
    f(Owner);
}

// ---------------------------------------------------------------- registry

namespace {

QVector<TRegisteredItemWindow> &Registry() {
  // A local static is built on first use, so registrations made during static initialization work
  // in whatever order the source files are initialized.
  static QVector<TRegisteredItemWindow> registry;
  return registry;
}

// The registrations of the classes registered on demand that have not run yet.
QHash<QString, std::function<void()>> &OnDemand() {
  static QHash<QString, std::function<void()>> registrations;
  return registrations;
}

// Puts the entry in the place of the class's earlier one, else at the end.
void Zarad(TRegisteredItemWindow Entry) {
  // A direct registration cancels a waiting one of the same name, which would otherwise run at the
  // next lookup and replace it.
  OnDemand().remove(Entry.ClassName);
  QVector<TRegisteredItemWindow> &registry = Registry();
  const auto it = std::find_if(registry.begin(), registry.end(),
                               [&](const TRegisteredItemWindow &r) { return r.ClassName == Entry.ClassName; });
  // Replacing in place keeps the order of registration, so a class registered on demand stays
  // where its place holder stood.
  if (it != registry.end())
    *it = std::move(Entry);
  else
    registry.push_back(std::move(Entry));
}

// Runs the class's registration when it has not run yet; it replaces the
// class's place holder. A layout that fails leaves it waiting.
void Dokonci(const QString &ClassName) {
  const auto it = OnDemand().constFind(ClassName);
  if (it == OnDemand().constEnd())
    return;
  // The function is copied because running it registers the class, and Zarad then removes the
  // map's own copy while it is still executing.
  const std::function<void()> registrace = *it;
  registrace();
}

} // namespace

const TItemDescriptor &RegisterItemWindow(const QString &ClassName, TItemDescriptor Descriptor,
                                          std::function<std::unique_ptr<IItemWindow>(int Kind)> CreateForKind) {
  // The registry shares ownership of the descriptor. The returned reference can dangle once the
  // class is registered again or unregistered.
  auto descriptor = std::make_shared<const TItemDescriptor>(std::move(Descriptor));
  const int first = descriptor->Kinds().empty() ? 0 : descriptor->Kinds().front();
  Zarad({ClassName, descriptor, [CreateForKind, first] { return CreateForKind(first); }, CreateForKind});
  return *descriptor;
}

const TItemDescriptor &RegisterItemWindow(const QString &ClassName, TItemDescriptor Descriptor,
                                          std::function<std::unique_ptr<IItemWindow>()> Create) {
  return RegisterItemWindow(ClassName, std::move(Descriptor),
                            std::function<std::unique_ptr<IItemWindow>(int)>([Create](int) { return Create(); }));
}

void RegisterItemWindowOnDemand(const QString &ClassName, std::function<void()> Register) {
  // The place holder is never handed out: whoever finds the class runs its
  // registration first.
  Zarad({ClassName, nullptr, nullptr, nullptr});
  // This must follow Zarad, which removes the waiting registration of the name.
  OnDemand().insert(ClassName, std::move(Register));
}

void UnregisterItemWindow(const QString &ClassName) {
  // The waiting registration goes too, or a later lookup would bring the class back.
  OnDemand().remove(ClassName);
  Registry().removeIf([&](const TRegisteredItemWindow &r) { return r.ClassName == ClassName; });
}

const TRegisteredItemWindow *FindItemWindow(const QString &ClassName) {
  Dokonci(ClassName);
  for (const TRegisteredItemWindow &r : Registry())
    if (r.ClassName == ClassName)
      return &r;
  return nullptr;
}

QVector<TRegisteredItemWindow> RegisteredItemWindows() {
  // keys() returns a copy of the names, which the loop needs because each finished registration
  // removes its key from the map.
  for (const QString &trida : OnDemand().keys())
    Dokonci(trida);
  return Registry();
}

void TrackItemChanges(IItemWindow &Window, std::function<void(QObject *Sender)> OnChange) {
  const TItemDescriptor *descriptor = Window.Descriptor();
  if (!descriptor)
    return;
  const auto changed = [OnChange](QObject *sender) {
    // The loading flag is read when the signal arrives, not when it is connected.
    if (!ItemWindowLoading && OnChange)
      OnChange(sender);
  };
  // activated and clicked do not fire when code calls setCurrentIndex or setChecked, nor
  // editingFinished on setText. Controls of other types are passed over. A second call for the
  // same window connects again, and each change is then reported twice.
  for (QObject *control : descriptor->Controls(descriptor->Owner(Window))) {
    if (auto *edit = qobject_cast<QLineEdit *>(control))
      QObject::connect(edit, &QLineEdit::editingFinished, edit, [changed, edit] { changed(edit); });
    else if (auto *combo = qobject_cast<QComboBox *>(control))
      QObject::connect(combo, &QComboBox::activated, combo, [changed, combo] { changed(combo); });
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
      QObject::connect(button, &QAbstractButton::clicked, button, [changed, button] { changed(button); });
  }
}

// ---------------------------------------------------------------- plain controls

namespace descriptor_detail {

QString ReadText(TVAIOEngine &Engine, int Ident, const QString &Default, const TFieldOptions &Options) {
  // The required read passes no cell, which is why CheckOptions allows it only at (0, 0).
  if (Options.Required)
    return FromCp1250(Engine.ReadString(Ident));
  return Engine.ReadText(Ident, Default, Options.Col, Options.Row);
}

double ReadDouble(TVAIOEngine &Engine, int Ident, double Default, const TFieldOptions &Options) {
  return Options.Required ? Engine.ReadDouble(Ident) : Engine.ReadDouble(Ident, Default, Options.Col, Options.Row);
}

std::int32_t ReadInteger(TVAIOEngine &Engine, int Ident, std::int32_t Default, const TFieldOptions &Options) {
  return Options.Required ? Engine.ReadInteger(Ident) : Engine.ReadInteger(Ident, Default, Options.Col, Options.Row);
}

bool ReadBoolean(TVAIOEngine &Engine, int Ident, bool Default, const TFieldOptions &Options) {
  return Options.Required ? Engine.ReadBoolean(Ident) : Engine.ReadBoolean(Ident, Default, Options.Col, Options.Row);
}

void SetComboTextAndIndex(QComboBox &Combo, const QString &Text, int Index) {
  const QSignalBlocker blocker(&Combo);
  // With three items, 3 or -5 becomes -1, no choice.
  if (Index < -1 || Index >= Combo.count())
    Index = -1;
  // Choosing an index also rewrites the text of an editable box, so the stored text is set
  // afterwards. With a valid index the item's own text wins over the stored one.
  Combo.setCurrentIndex(Index);
  if (Index < 0 && Combo.isEditable())
    Combo.setEditText(Text);
}

void SetButtonChecked(QAbstractButton &Button, bool Checked) {
  if (Button.isChecked() == Checked)
    return;
  if (Checked) {
    Button.setChecked(true);
    return;
  }
  // An exclusive group keeps its checked button; the stored state wins.
  QButtonGroup *group = Button.group();
  // Both kinds of exclusivity are lifted, since either would keep the button checked, and each
  // gets its former setting back. Signals are not blocked here; that is left to the caller.
  const bool groupExclusive = group && group->exclusive();
  const bool autoExclusive = Button.autoExclusive();
  if (groupExclusive)
    group->setExclusive(false);
  Button.setAutoExclusive(false);
  Button.setChecked(false);
  Button.setAutoExclusive(autoExclusive);
  if (groupExclusive)
    group->setExclusive(true);
}

void SampleCombo(QComboBox &Combo) {
  // Takes the last item, or the first when the last is current: of four items, 1 leads to 3 and 3
  // to 0. A single item already chosen stays chosen.
  if (Combo.count() > 0)
    SetComboTextAndIndex(Combo, QString(), Combo.currentIndex() == Combo.count() - 1 ? 0 : Combo.count() - 1);
  else if (Combo.isEditable())
    Combo.setEditText(QStringLiteral("Vlastní údaj – čtvrť"));
}

void SampleIndex(QComboBox &Combo) {
  const QSignalBlocker blocker(&Combo);
  if (Combo.count() > 0)
    Combo.setCurrentIndex(Combo.currentIndex() == Combo.count() - 1 ? 0 : Combo.count() - 1);
}

// The id makes the samples of different fields differ, and each character of the text exists in
// code page 1250.
QString SampleText(int Ident) { return QStringLiteral("Údaj %1 – žluťoučký kůň").arg(Ident); }

void CheckOptions(const TFieldOptions &Options) {
  if (Options.Required && (Options.Col != 0 || Options.Row != 0))
    throw std::logic_error("a required value is read at (0, 0)");
  // With both flags set the entry would be neither stored nor loaded. Entries are checked as they
  // are built, so the error shows before any table is touched.
  if (Options.StoreOnly && Options.LoadOnly)
    throw std::logic_error("an entry is stored, loaded or both");
}

} // namespace descriptor_detail
