// Renders each value control with Czech sample content into PNG files, so
// its look can be checked by eye. Usage: valmira_gallery [output folder].

#include "ui/controls/fmNajit.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/gallery/uGaleriePravitka.h"

#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uDatumV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uIkony.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uPanelV.h"
#include <QCheckBox>
#include <QLineEdit>

#if __has_include("ui/controls/uStringGridV.h")
#include "ui/controls/uStringGridV.h"
// The macro guards both Grid() and its call in main, so a build without the grid header drops the
// two together.
#define VALMIRA_GALLERY_GRID 1
#endif

#include <QApplication>
#include <QCalendarWidget>
#include <QFormLayout>
#include <QLabel>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void Write(const QImage &image, const QString &name) { ZapisObrazek(image, name); }

// Zoom > 1 adds an enlarged copy for checking single pixels.
void Save(QWidget *host, const QString &name, int zoom = 1) {
  // Showing the host and handling the waiting events lets the layouts settle, so the grab has the
  // final geometry.
  host->show();
  QApplication::processEvents();
  const QImage image = host->grab().toImage();
  Write(image, name);
  // With zoom 3, "editv" is followed by "editv_x3". The fast transformation does not smooth, so
  // one pixel becomes a sharp 3 x 3 block.
  if (zoom > 1)
    Write(image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation),
          name + QStringLiteral("_x") + QString::number(zoom));
  host->hide();
}

// A white host of the given size with one row per sample and its label.
QWidget *Host(int width, int height) {
  // The host has no parent, so the caller deletes it; the controls placed in it are its children
  // and go with it.
  auto *host = new QWidget;
  host->setAutoFillBackground(true);
  host->resize(width, height);
  return host;
}

// TEditV computes Value from its text when the focus leaves the box, not in setText. Both are
// therefore given here and the caller keeps them in agreement, as "1 250,5" with 1250.5.
TEditV *AddEdit(QFormLayout *form, const QString &label, const QString &text, double value) {
  auto *edit = new TEditV;
  edit->setText(text);
  edit->Value = value;
  form->addRow(label, edit);
  return edit;
}

void EditBoxes() {
  QWidget *host = Host(360, 200);
  auto *form = new QFormLayout(host);
  AddEdit(form, QStringLiteral("Výměra [m²]:"), QStringLiteral("1 250,5"), 1250.5);
  TEditV *marked = AddEdit(form, QStringLiteral("Koeficient K5:"), QStringLiteral("12x(3"), 0);
  // Two separate flags lead to the error mark. SetChyba is the state of the last check, while
  // SetChybnaHodnota persists: a successful exit resets the first flag to the value of the second.
  marked->SetChyba(true);
  TEditV *wrong = AddEdit(form, QStringLiteral("Stáří [roky]:"), QStringLiteral("-5"), -5);
  wrong->SetChybnaHodnota(true);
  // The text stays an expression and Value holds its result: (120 + 35) / 2 = 77.5.
  TEditV *withButton = AddEdit(form, QStringLiteral("Cena [Kč]:"), QStringLiteral("(120+35)/2"), 77.5);
  // The button is a child of the host, as the box is once its row is added. Being siblings, they
  // share coordinates, and the box lays the button over its own right edge.
  auto *button = new QToolButton(host);
  button->setText(QStringLiteral("..."));
  withButton->SetEditButton(button);
  TEditV *readOnly = AddEdit(form, QStringLiteral("Index ceny:"), QStringLiteral("1,153"), 1.153);
  readOnly->setReadOnly(true);
  Save(host, QStringLiteral("editv"), 3);
  delete host;
}

// The date box and its calendar opened under it.
void DateBox() {
  QWidget *host = Host(360, 90);
  auto *form = new QFormLayout(host);
  auto *datum = new TDatumV;
  datum->setDate(QDate(2024, 6, 1));
  form->addRow(QStringLiteral("Ocenění ke dni:"), datum);
  auto *prazdne = new TDatumV;
  // The second box shows the look without a date; the setting also lets an erased text count as no
  // date.
  prazdne->SetPovolitPrazdne(true);
  form->addRow(QStringLiteral("Prohlídka provedena dne:"), prazdne);
  Save(host, QStringLiteral("datumv"));
  // Save has hidden the host. It must be visible again because the calendar is placed by the box's
  // position on the screen.
  host->show();
  datum->ZobrazKalendar();
  QApplication::processEvents();
  // The calendar lives in a popup window of its own, which a grab of the host would not contain,
  // so its window is grabbed directly.
  Write(datum->calendarWidget()->window()->grab().toImage(), QStringLiteral("datumv_kalendar"));
  // The popup is a child of the date box, so it is destroyed here as well.
  delete host;
}

void ErrorMark() {
  // A 16 pixel mark scaled to 128 is eight times larger, hence the suffix in the name.
  Write(ErrorMarkImage().scaled(128, 128, Qt::KeepAspectRatio, Qt::FastTransformation),
        QStringLiteral("error_mark_x8"));
}

void SystemIcons() {
  const struct {
    int Id;
    const char *Name;
  } icons[] = {
      {IDI_ASTERISK, "icon_information_x8"}, {IDI_EXCLAMATION, "icon_warning_x8"}, {IDI_HAND, "icon_error_x8"}};
  for (const auto &icon : icons) {
    QImage bitmap;
    // The image starts out null and is filled through the reference, at 16 x 16 here, then
    // enlarged eight times for the file.
    LoadSystemIconBitmap(icon.Id, 16, 16, bitmap);
    Write(bitmap.scaled(128, 128, Qt::KeepAspectRatio, Qt::FastTransformation), QString::fromLatin1(icon.Name));
  }
}

void Combo() {
  QWidget *host = Host(300, 60);
  auto *layout = new QVBoxLayout(host);
  auto *combo = new TComboBoxV;
  combo->AddObject(QStringLiteral("Hlavní město Praha"), 1);
  combo->AddObject(QStringLiteral("Středočeský kraj"), 2);
  // The object number is independent of the line's position: this line has index 2 and object 6.
  // The selected index 1 is the line with object 2.
  combo->AddObject(QStringLiteral("Jihomoravský kraj"), 6);
  combo->setCurrentIndex(1);
  layout->addWidget(combo);
  Save(host, QStringLiteral("comboboxv"));
  delete host;
}

void Pages() {
  QWidget *host = Host(420, 200);
  auto *layout = new QVBoxLayout(host);
  auto *pages = new TPageControlV;
  auto *first = new QWidget;
  auto *form = new QFormLayout(first);
  AddEdit(form, QStringLiteral("Obestavěný prostor [m³]:"), QStringLiteral("845,2"), 845.2);
  AddEdit(form, QStringLiteral("Základní cena [Kč/m³]:"), QStringLiteral("2 175"), 2175);
  pages->addTab(first, QStringLiteral("Základní údaje"));
  // The remaining two pages are empty and serve to fill the tab bar with further headers.
  pages->addTab(new QWidget, QStringLiteral("Konstrukce a vybavení"));
  pages->addTab(new QWidget, QStringLiteral("Popis"));
  layout->addWidget(pages);
  Save(host, QStringLiteral("pagecontrolv"));
  delete host;
}

void Panels() {
  QWidget *host = Host(300, 110);
  auto *layout = new QVBoxLayout(host);
  auto *panel = new TPanelV;
  panel->SetColor(QColor(0xFF, 0xF8, 0xDC));
  panel->Caption = QStringLiteral("Panel bez nápisu");
  panel->setMinimumHeight(50);
  auto *inner = new QVBoxLayout(panel);
  inner->addWidget(new QLabel(QStringLiteral("Popisek na ploše panelu")));
  layout->addWidget(panel);
  auto *line = new TLineControl;
  // The fixed height keeps the layout from giving the line a share of the spare space.
  line->setFixedHeight(2);
  layout->addWidget(line);
  layout->addWidget(new QLabel(QStringLiteral("Nad tímto textem je zalomení stránky")));
  Save(host, QStringLiteral("panelv"));
  delete host;
}

void InfoPanels() {
  struct TSample {
    TInfoType Type;
    int Height;
    const char *Text;
    const char *Name;
  };
  const TSample samples[] = {
      {itInformation, 50,
       "Cena byla stanovena podle vyhlášky č. 441/2013 Sb. ve znění pozdějších předpisů, "
       "koeficient prodejnosti se neuplatní.",
       "infopanel_information"},
      {itWarning, 30, "Výměra pozemku se liší od výměry v katastru.", "infopanel_warning"},
      {itError, 50, "Položka není ocenitelná: chybí zatřídění stavby do typu.", "infopanel_error"},
  };
  for (const TSample &sample : samples) {
    // There is no layout here, so the panel keeps exactly the size under test. The extra 20 pixels
    // leave a margin of 10 on both sides: a panel 50 high sits at 10 to 60 in a host 70 high.
    QWidget *host = Host(400, sample.Height + 20);
    auto *panel = new TInfoPanel(host);
    panel->setGeometry(10, 10, 380, sample.Height);
    panel->SetInfoType(sample.Type);
    // The texts contain Czech letters and need UTF-8 decoding; the file names are plain ASCII, for
    // which Latin-1 is enough.
    panel->SetCaption(QString::fromUtf8(sample.Text));
    Save(host, QString::fromLatin1(sample.Name), 2);
    delete host;
  }
}

#ifdef VALMIRA_GALLERY_GRID
void Grid() {
  QWidget *host = Host(420, 160);
  auto *layout = new QVBoxLayout(host);
  auto *grid = new TStringGridV;
  grid->SetColCount(4);
  // One heading row and three data rows; data row r is therefore written to grid row r + 1.
  grid->SetRowCount(4);
  grid->SetFixedCols(0);
  const char *heads[] = {"Konstrukce", "Podíl [%]", "Koef.", "Upravený podíl"};
  for (int c = 0; c < 4; ++c)
    grid->SetCells(c, 0, QString::fromUtf8(heads[c]));
  struct TRow {
    const char *Name;
    double Share, Coefficient;
  };
  const TRow rows[] = {{"Základy", 5.6, 1.0}, {"Svislé konstrukce", 21.3, 1.46}, {"Stropy", 8.4, 0.5}};
  for (int r = 0; r < 3; ++r) {
    grid->SetCells(0, r + 1, QString::fromUtf8(rows[r].Name));
    // QString::number writes a decimal point whatever the locale, so the Czech comma is put in
    // afterwards.
    grid->SetCells(1, r + 1, QString::number(rows[r].Share, 'f', 1).replace(u'.', u','));
    // A cell has its shown text and its number set separately; changing a sample means changing
    // both.
    grid->SetValues(1, r + 1, rows[r].Share);
    grid->SetCells(2, r + 1, QString::number(rows[r].Coefficient, 'f', 2).replace(u'.', u','));
    grid->SetValues(2, r + 1, rows[r].Coefficient);
    // The number keeps full precision while the text is rounded: 21.3 * 1.46 = 31.098 is shown as
    // "31,10".
    const double adjusted = rows[r].Share * rows[r].Coefficient;
    grid->SetCells(3, r + 1, QString::number(adjusted, 'f', 2).replace(u'.', u','));
    grid->SetValues(3, r + 1, adjusted);
  }
  grid->SetColWidths(0, 130);
  grid->SetColWidths(1, 70);
  grid->SetColWidths(2, 60);
  grid->SetProtect({QStringLiteral("3,:")});
  layout->addWidget(grid);
  Save(host, QStringLiteral("stringgridv"));
  delete host;
}
#endif

// The find dialog with a search text and its replacement.
void FindDialog() {
  // The dialog lives on the stack, so nothing is deleted here. Save uses show() and not a modal
  // loop, which would wait for a user.
  TNajit dialog;
  dialog.edText->setText(QStringLiteral("obvodové zdivo"));
  dialog.edNahradit->setText(QStringLiteral("nosné zdivo"));
  dialog.WholeWord->setChecked(true);
  Save(&dialog, QStringLiteral("najit"));
}

} // namespace

int main(int argc, char **argv) {
  // The platform is chosen when QApplication is constructed, so the variable must be set before
  // that. A value already given from outside is respected, which allows a run on a real screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The output folder has to be settled before the first picture is written; on failure the
  // program ends with code 1 and draws nothing.
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  EditBoxes();
  DateBox();
  ErrorMark();
  SystemIcons();
  Combo();
  Pages();
  Panels();
  InfoPanels();
  GaleriePravitka();
  FindDialog();
#ifdef VALMIRA_GALLERY_GRID
  Grid();
#endif
  // Asked for after the last picture, since its result is the exit code of the whole run.
  return VysledekGalerie();
}
