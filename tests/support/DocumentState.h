/*
 * Keeps one list of names for several jobs: X-macros name the document globals and the section
 * fields, and the snapshot macro turns the first list into a struct that copies, restores and
 * compares them. TDocumentGlobals adds the current section, which is read and written through a
 * pair of functions instead of as a variable. TDocumentState owns one such snapshot, taken before
 * it resets anything, and its destructor writes it back. In between, the setters change the live
 * state and leave the snapshot alone, so what a test sets through them is undone at the end.
 */
#pragma once
// The document state of a test. TDocumentState resets the globals of the open
// document (storage/helpers/unGlobals.h) and the current section
// (storage/helpers/unAktualniOddil.h) for the test and puts them back as they
// were when it goes, also when an assertion ends the test early; its setters
// set what tests vary. The test listener checks that every test leaves them
// as it found them.

#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/GlobalsSnapshot.h"

#include <initializer_list>
#include <utility>

// Every global of unGlobals.h and the Kp of unAktualniOddil.h; a global
// added there belongs here too.
#define VALMIRA_DOCUMENT_GLOBALS(X)                                                                                    \
  X(CalcPrecision)                                                                                                     \
  X(PageHeaderText)                                                                                                    \
  X(PageFooterText)                                                                                                    \
  X(PreparationDate)                                                                                                   \
  X(ReportNumber)                                                                                                      \
  X(InvoiceNumber)                                                                                                     \
  X(InspectionDate)                                                                                                    \
  X(PersonsPresent)                                                                                                    \
  X(Client)                                                                                                            \
  X(ReportPurpose)                                                                                                     \
  X(ExpertTask)                                                                                                        \
  X(PropertyOwner)                                                                                                     \
  X(PropertyAddress)                                                                                                   \
  X(TitleDeed)                                                                                                         \
  X(Contractor)                                                                                                        \
  X(UserMacroTexts)                                                                                                    \
  X(UserMacroTitles)                                                                                                   \
  X(DecimalSeparatorChoice)                                                                                            \
  X(CurrencyFormatChoice)                                                                                              \
  X(DateFormatChoice)                                                                                                  \
  X(CalcDescriptionMode)                                                                                               \
  X(FramePhotos)                                                                                                       \
  X(OwnersInRecapitulation)                                                                                            \
  X(ExpertClauseOnOwnPage)                                                                                             \
  X(ReportStyle)                                                                                                       \
  X(DocumentFontName)                                                                                                  \
  X(DocumentFontSize)                                                                                                  \
  X(LeftMarginCm)                                                                                                      \
  X(RightMarginCm)                                                                                                     \
  X(TopMarginCm)                                                                                                       \
  X(BottomMarginCm)                                                                                                    \
  X(IntroPhotoData)                                                                                                    \
  X(ActiveSectionId)                                                                                                   \
  X(LoadedSectionId)                                                                                                   \
  X(Sections)                                                                                                          \
  X(DocumentOpen)                                                                                                      \
  X(DocumentSaved)                                                                                                     \
  X(ShowMessagesAfterLoad)                                                                                             \
  X(KpValues)                                                                                                          \
  X(KpAreaName)

// The list is expanded three times: into one member per global, into Restore and into
// ChangesSince. The members carry the names of the globals, so inside the struct a plain
// CalcPrecision is the copy and ::CalcPrecision the live variable. Member types are deduced from
// the globals, so a global that changes its type needs no edit here, but it must stay copyable and
// comparable with ==.
VALMIRA_GLOBALS_SNAPSHOT(TPlainDocumentGlobals, VALMIRA_DOCUMENT_GLOBALS);

// Every field of TDataOddilu, so that a change names the field.
#define VALMIRA_SECTION_FIELDS(X)                                                                                      \
  X(Metodika)                                                                                                          \
  X(OceneniKDatu)                                                                                                      \
  X(Vyhlaska)                                                                                                          \
  X(PostupUZSVM)                                                                                                       \
  X(SkodaNaLese)                                                                                                       \
  X(VyhlaskaSH)                                                                                                        \
  X(VecnaHodnota)                                                                                                      \
  X(ObecIndex)                                                                                                         \
  X(K5)                                                                                                                \
  X(KodKU)                                                                                                             \
  X(NazevKU)                                                                                                           \
  X(ZUJ)                                                                                                               \
  X(NazevObce)                                                                                                         \
  X(NazevOkresu)                                                                                                       \
  X(PriznakyKU)                                                                                                        \
  X(KodKURozhodnyProZem)                                                                                               \
  X(Lexikon)                                                                                                           \
  X(ZemVyhlaska)                                                                                                       \
  X(PocetObyvatel)                                                                                                     \
  X(PrumZCZem)                                                                                                         \
  X(PrirazkaZem)                                                                                                       \
  X(ZCStavebnich)                                                                                                      \
  X(ZCZObyvatel)                                                                                                       \
  X(ZCKoeficient)                                                                                                      \
  X(ZCPismeno)                                                                                                         \
  X(InformaceKU)                                                                                                       \
  X(NazevVyjmenovane)                                                                                                  \
  X(ZCVyjmenovane)                                                                                                     \
  X(PouzitUpravy)                                                                                                      \
  X(UpravyZCStavebnich)                                                                                                \
  X(Overeno)                                                                                                           \
  X(Nezarazovat)                                                                                                       \
  X(LegendaOddilu)                                                                                                     \
  X(ZobrazovatLegendu)                                                                                                 \
  X(ZaokrouhleniOddilu)                                                                                                \
  X(PolozkaNaNoveStrance)                                                                                              \
  X(SamostatnaRekapitulace)                                                                                            \
  X(CeleKC)                                                                                                            \
  X(Cele10KC)                                                                                                          \
  X(KompletniK4)                                                                                                       \
  X(VynutitKc)                                                                                                         \
  X(VypocetBezKp)                                                                                                      \
  X(VypocetBezOpotr)                                                                                                   \
  X(VypocetBezKpAOpotr)                                                                                                \
  X(DilciOddil)

// The document globals and the current section (unAktualniOddil.h).
struct TDocumentGlobals {
  // Default member initialisers do the copying, so creating a TDocumentGlobals is what takes the
  // snapshot; there is no separate call for it. The moment of creation therefore matters: made
  // after a reset, it would hold the reset values.
  TPlainDocumentGlobals Plain;
  // Held by value, so a later SetCurrentSection does not reach this copy. The whole struct is
  // kept, not just the fields the setters of TDocumentState can change.
  TDataOddilu Section = CurrentSection();

  // Writes the copies to the live state and leaves the snapshot itself as it is, so the same
  // snapshot can be restored more than once.
  void Restore() const {
    // Sections, ActiveSectionId and LoadedSectionId are all in the list, so the section ids and
    // the list they refer to come back from the same moment.
    Plain.Restore();
    // The current section is not part of the macro list and needs this step of its own; without it
    // a Metodika or Vyhlaska set by one test would still be there for the next.
    SetCurrentSection(Section);
  }
  // Call it on the later snapshot and pass the earlier one, because the argument is printed on the
  // left of the arrow. If Metodika was 1 in before and is 3 here, the result holds
  // "CurrentSection().Metodika: 1 -> 3". Equal values add nothing, so an empty list means that no
  // listed global or field differs.
  QStringList ChangesSince(const TDocumentGlobals &before) const {
    // The plain globals come first, in the order of their list, and the section fields are
    // appended to the same list after them.
    QStringList changes = Plain.ChangesSince(before.Plain);
// Relies on the names changes and before of this method, so it has no use outside it and is
// undefined again right after the expansion. The two adjacent string literals join into one name,
// such as "CurrentSection().K5". A field whose type has no printable form is still reported by
// name, with "(another value)" on both sides.
#define VALMIRA_SECTION_COMPARE(field)                                                                                 \
  GlobalsSnapshot::Compare(changes, "CurrentSection()." #field, before.Section.field, Section.field);
    // Expands to one comparison per listed field. Restore copies the section as a whole, but this
    // report knows just the listed names: a field added to TDataOddilu has to be added to the list
    // as well before a change in it shows up here.
    VALMIRA_SECTION_FIELDS(VALMIRA_SECTION_COMPARE)
#undef VALMIRA_SECTION_COMPARE
    return changes;
  }
};

// The state lasts as long as the object. Anything a test sets must be set after construction,
// since the constructor resets the globals. When several objects overlap, they must go in the
// reverse order of their making, as nested locals do: each puts back what it found, so an older
// one has to be the last to write.
class TDocumentState {
public:
  // Notes the document globals, then resets them.
  TDocumentState();
  // Puts back the globals noted when it was made.
  ~TDocumentState();
  // A copy would carry the same saved values and write them back a second time when it went, over
  // whatever had been set since.
  TDocumentState(const TDocumentState &) = delete;
  // Assignment would replace the values noted at construction with those of another object, and
  // the state found at the start would be lost.
  TDocumentState &operator=(const TDocumentState &) = delete;

  // The current section's Metodika, Vyhlaska, PostupUZSVM and OceneniKDatu.
  TDocumentState &DocumentType(int type);
  // Returns the object itself, as the other setters do, so calls can be chained:
  // Decree(3).Regime(1) leaves Vyhlaska at 3 and PostupUZSVM at 1. The number is stored as given,
  // without a check that such a decree exists.
  TDocumentState &Decree(int id);
  // Touches PostupUZSVM alone and derives nothing from it; a test that needs a matching decree or
  // document type has to set that too.
  TDocumentState &Regime(int id);
  // Takes the date as a whole day number, the form in which OceneniKDatu keeps it, and does not
  // convert or check it.
  TDocumentState &ValuationDate(int dayNumber);
  // Sections named by their ids, the first one active and loaded.
  TDocumentState &NamedSections(std::initializer_list<std::pair<int, QString>> sections);

private:
  // As a member it is filled before the constructor body runs, which is what puts the copy ahead
  // of the reset. Taking the snapshot inside the body after ResetDocumentGlobals would save the
  // reset values, and the destructor would then restore those instead of the state it should bring
  // back.
  TDocumentGlobals FSaved;
};
