/*
 * Builds the program settings panel (exercise look, program options, mark thresholds and sounds)
 * and pushes each change out to widgets of the main form, which it finds by object name anywhere
 * under the form. Stored values come back through RestoreProgramSettings with the controls'
 * signals blocked, so ApplyProgramSettings has to follow and run the change handlers once to
 * restyle the form, set the pause timer and sync the thresholds. Saving walks the panel's direct
 * children and stores each control's value with a type code that tells how to restore it. Per-user
 * exercise settings are gathered from the pages under PCSet, and the per-exam limits are kept
 * under keys that carry the exam number.
 */
#include "settings/settingspage.h"


#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/exercisesettingstabs.h"
#include "app/picturefile.h"
#include "app/tform1.h"
#include "settings/colorscheme.h"

namespace mirvel {
namespace {

// The panel never resizes, so the two-column layout below must fit inside 940 × 540.
constexpr int kPanelWidth = 940;
constexpr int kPanelHeight = 540;
// Lower bounds for marks 1 to 4, strictly descending. They are used whenever stored thresholds are
// out of order, and as the values the design captions already show.
constexpr int kDefaultThresholds[4] = {85, 75, 65, 50};
// Used by LoadExerciseLimits when there is no user or no stored number parses.
constexpr int kDefaultLimit = 10;
// Shared by the path edits' maximum length, the truncation on restore and the check in PickSound,
// so a stored or picked path always fits the edit.
constexpr int kMaxPathLength = 255;

// Stored types of the settings tables.
constexpr int kTypeCombo = 1;
// Each value is written with one of these codes, and the code picks the restore rule. 12 and 13
// are written only by SaveExerciseLimits, which reads its values back by key, not by type.
constexpr int kTypeCheck = 2;
constexpr int kTypeSpin = 3;
constexpr int kTypePath = 4;
constexpr int kTypeCheckList = 5;
constexpr int kTypeLimit = 12;
constexpr int kTypeTimer = 13;

// These four arrays are parallel: index s pairs a check box, its path edit, its caption and its
// default file, which is relative to the program folder.
const char* const kSoundChecks[3] = {"CHBDobre", "CHBZle", "CHBNespravne"};
const char* const kSoundEdits[3] = {"EDobre", "EZle", "ENeskoro"};
const char* const kSoundCaptions[3] = {"Prehrať zvuk pri správnej odpovedi", "Prehrať zvuk pri nesprávnej odpovedi",
                                       "Prehrať zvuk pri nestihnutej odpovedi"};
const char* const kDefaultSounds[3] = {"Zvuky/dobre.mp3", "Zvuky/zle.mp3", "Zvuky/neskoro.mp3"};

// Decodes each literal as UTF-8 so item texts with Slovak diacritics come out right.
QStringList Texts(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* s : items) out << QString::fromUtf8(s);
  return out;
}

// L11 .. L910: column 1..9, row 1..10 of the letter grid of exercise 3.
QStringList GridLabelNames() {
  // Column is the outer loop, so the order is L11..L110, then L21... 90 names in all. For example,
  // column 1 row 10 gives "L110".
  QStringList names;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 10; ++row) names << QStringLiteral("L%1%2").arg(col).arg(row);
  return names;
}

// Both bounds are inclusive: ("SB", 1, 10) gives SB1..SB10. If first > last, the list is empty.
QStringList Numbered(const QString& prefix, int first, int last) {
  QStringList names;
  for (int n = first; n <= last; ++n) names << prefix + QString::number(n);
  return names;
}

// Exercise 2 has no panels here, so the list has 14 names: PBack1, PMain1, PBack3, …, PMain8.
QStringList ExercisePanelNames() {
  QStringList names;
  for (int k : {1, 3, 4, 5, 6, 7, 8}) names << QStringLiteral("PBack%1").arg(k) << QStringLiteral("PMain%1").arg(k);
  return names;
}

// Setting both Window and Base colours plain widgets and text editors alike. Auto-fill is needed,
// or a label would not paint the colour at all.
void SetBackground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Base, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
  w->update();
}

// Three roles, so labels, text editors and buttons all take the colour.
void SetForeground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  p.setColor(QPalette::ButtonText, colour);
  w->setPalette(p);
}

void SetFontFamily(QWidget* w, const QString& family) {
  QFont f = w->font();
  f.setFamily(family);
  w->setFont(f);
}

void SetFontSize(QWidget* w, int points) {
  QFont f = w->font();
  f.setPointSize(points);
  w->setFont(f);
}

// Unnamed children, such as the panel's layouts, and Qt's own "qt_" helpers are left out of saving
// and of the exercise control lists.
bool IsInternal(const QObject* o) { return o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")); }

// One character per item in list order. For example, checked, unchecked, checked gives "101";
// LoadUserSettings applies a value only if its length equals the item count.
QString CheckListValue(const QListWidget* list) {
  QString value;
  for (int i = 0; i < list->count(); ++i)
    value += list->item(i)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
  return value;
}

// Searches direct children only, matches names case-insensitively and returns the first match in
// child order, or null when nothing matches.
template <typename T>
T* ChildNamed(const QObject* parent, const QString& name) {
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<T*>(o);
    if (w && w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
  }
  return nullptr;
}

// The keys must be lowercased, as LoadUserSettings builds them.
template <typename T>
T* Among(const QHash<QString, QWidget*>& controls, const QString& name) {
  return qobject_cast<T*>(controls.value(name.toLower()));
}

// Puts a stored value into the control of its setting type (combo box item
// text, check box "1"/"0", spin edit number) without running its handlers.
// A control of another kind, or a number that does not parse, is left alone.
void RestoreControlValue(QWidget* control, int type, const QString& value) {
  if (!control) return;
  const QSignalBlocker block(control);
  if (type == kTypeCombo) {
    // If no item has the stored text, findText gives -1 and the selection is cleared; the getters
    // below clamp -1 to 0, and CBFontChange falls back to the first item.
    if (auto* box = qobject_cast<QComboBox*>(control)) box->setCurrentIndex(box->findText(value, Qt::MatchExactly));
  } else if (type == kTypeCheck) {
    if (auto* check = qobject_cast<QCheckBox*>(control)) check->setChecked(value == QLatin1String("1"));
  } else if (type == kTypeSpin) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (auto* spin = qobject_cast<QSpinBox*>(control); spin && ok) spin->setValue(number);
  }
}

}  // namespace

// The panel is built at once. form_ is dereferenced without checks by almost every method, so it
// must be a live form.
SettingsPage::SettingsPage(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("TSSettings"));
  BuildPanel();
}

// Parenting to panel_ makes the box a direct child that SaveProgramSettings and
// RestoreProgramSettings reach; its object name is the stored key.
QComboBox* SettingsPage::AddCombo(const char* name, const QStringList& items, int default_index) {
  auto* box = new QComboBox(panel_);
  box->setObjectName(QLatin1String(name));
  box->setEditable(false);  // only its items can be chosen
  box->addItems(items);
  box->setCurrentIndex(default_index);
  return box;
}

// The edit is returned alone; its button is named "SB" plus the edit's name so BuildPanel can find
// it again with ChildNamed to place it.
QLineEdit* SettingsPage::AddSoundEdit(const char* name) {
  auto* edit = new QLineEdit(panel_);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(true);  // a file comes only through the file dialog
  edit->setMaxLength(kMaxPathLength);
  auto* button = new QToolButton(panel_);
  button->setObjectName(QStringLiteral("SB") + QLatin1String(name));
  button->setText(QStringLiteral("..."));
  button->setToolTip(QStringLiteral("Vybrať zvukový súbor"));
  connect(button, &QToolButton::clicked, this, [this, edit] { PickSound(edit); });
  return edit;
}

void SettingsPage::BuildPanel() {
  // Every control is created with panel_ as parent, and the layouts keep them there, so all
  // settings are direct children of panel_.
  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("PSettings"));
  panel_->setFrameShape(QFrame::StyledPanel);
  panel_->setFixedSize(kPanelWidth, kPanelHeight);
  // Two independent columns, so the tall sample row does not spread the mark table.
  auto* columns = new QHBoxLayout(panel_);
  columns->setContentsMargins(16, 12, 16, 12);
  columns->setSpacing(32);
  auto* grid = new QGridLayout;
  auto* right = new QGridLayout;
  for (QGridLayout* g : {grid, right}) {
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
  }
  columns->addLayout(grid, 1);
  columns->addLayout(right, 1);

  auto heading = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), panel_);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("QLabel { color: #1f4e9c; border-bottom: 1px solid #1f4e9c; }"));
    return l;
  };
  auto label = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), panel_);
    l->setObjectName(QLatin1String(name));
    return l;
  };

  // Left column: the look of the exercises and the other program options.
  grid->addWidget(heading("LHLook", "VZHĽAD CVIČENÍ"), 0, 0, 1, 2);
  // The scheme's index is the scheme number passed to ColorScheme::Get. Font sizes are item texts
  // that CBFontSizeChange parses.
  scheme_ = AddCombo("CBScheme", ColorScheme::Names(), 0);
  font_ = AddCombo("CBFont", Texts({"Times New Roman", "Tahoma", "Verdana", "Arial"}), 0);
  font_size_ = AddCombo("CBFontSize", Texts({"36", "28", "26", "24"}), 0);
  grid->addWidget(label("LScheme", "Farebná schéma"), 1, 0);
  grid->addWidget(scheme_, 1, 1);
  grid->addWidget(label("LFont", "Typ písma v úlohách"), 2, 0);
  grid->addWidget(font_, 2, 1);
  grid->addWidget(label("LFontSize", "Veľkosť písma"), 3, 0);
  grid->addWidget(font_size_, 3, 1);

  // Starts with scheme 0's colours and Times New Roman 36, the first item of each combo, so the
  // sample matches the defaults before any handler runs.
  sample_ = new QLabel(QStringLiteral("Ukážka písma"), panel_);
  sample_->setObjectName(QStringLiteral("PSample"));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFrameShape(QFrame::Panel);
  sample_->setFrameShadow(QFrame::Sunken);
  sample_->setFixedHeight(96);
  sample_->setFont(QFont(QStringLiteral("Times New Roman"), 36));
  SetBackground(sample_, ColorScheme::Get(0, ColorScheme::kBackground));
  SetForeground(sample_, ColorScheme::Get(0, ColorScheme::kText));
  grid->addWidget(sample_, 4, 0, 1, 2);

  grid->addWidget(heading("LHOther", "RÔZNE NASTAVENIA PROGRAMU"), 5, 0, 1, 2);
  login_ = new QCheckBox(QStringLiteral("Automaticky prihlasovať používateľa"), panel_);
  login_->setObjectName(QStringLiteral("CHBLogin"));
  grid->addWidget(login_, 6, 0, 1, 2);
  // The item index is the mode that RepetitionMode and ResultsDisplay return, but the save stores
  // the item text. Changing a text makes an older stored value match no item, and the index falls
  // back to 0.
  repetition_ = AddCombo("CBRSystem",
                         Texts({"neopakovať", "raz opakovať na konci cvičenia", "neustále opakovať na konci cvičenia"}), 0);
  process_ = AddCombo("CBProcess", Texts({"bez zdržania", "1 sekunda", "2 sekundy"}), 0);
  no_results_ = AddCombo("CBNoResults",
                         Texts({"zobrazovať", "nezobrazovať počas cvičenia", "nezobrazovať na konci cvičenia",
                                "nezobrazovať"}),
                         0);
  // Item n selects the picture Emotikony/neutral<n>.png (see NeutralPicture).
  neutral_ = AddCombo("CBNeutral",
                      Texts({"otáznik", "hviezda", "srdce", "kvet", "lopta", "auto", "raketa", "lev", "pes", "ryba"}), 0);
  grid->addWidget(label("LRSystem", "Zle zodpovedané úlohy cvičenia"), 7, 0);
  grid->addWidget(repetition_, 7, 1);
  grid->addWidget(label("LProcess", "Prechod medzi úlohami cvičenia"), 8, 0);
  grid->addWidget(process_, 8, 1);
  grid->addWidget(label("LNoResults", "Výsledky"), 9, 0);
  grid->addWidget(no_results_, 9, 1);
  grid->addWidget(label("LNeutral", "Základný obrázok"), 10, 0);
  grid->addWidget(neutral_, 10, 1);
  neutral_picture_ = new QLabel(panel_);
  neutral_picture_->setObjectName(QStringLiteral("INeutral"));
  neutral_picture_->setFixedSize(64, 64);
  neutral_picture_->setScaledContents(true);
  grid->addWidget(neutral_picture_, 11, 1, Qt::AlignLeft | Qt::AlignTop);

  // Right column: the mark table with its thresholds, then the sounds.
  right->addWidget(heading("LHMarks", "ZNÁMKOVANIE"), 0, 0, 1, 5);
  // Row m shows mark m and its range. Only rows 1–4 get a spin box, held in thresholds_[m - 1],
  // whose value is the lower bound of that mark; the range label of the next row repeats it.
  const char* const marks[6] = {"1*", "1", "2", "3", "4", "5"};
  const char* const ranges[6] = {"100%", "od 99% do", "od 85% do", "od 75% do", "od 65% do", "od 50% do 0%"};
  // Minimum and maximum move by one per rank: SE1 runs 4..98, SE2 3..97, SE3 2..96, SE4 1..95. So
  // each nudge SEChange makes to a neighbour always stays within that neighbour's range.
  const int minimum[4] = {4, 3, 2, 1};
  for (int m = 0; m < 6; ++m) {
    auto* mark = new QLabel(QString::fromUtf8(marks[m]), panel_);
    mark->setObjectName(QStringLiteral("LMark%1").arg(m));
    QFont f = mark->font();
    f.setBold(true);
    mark->setFont(f);
    right->addWidget(mark, m + 1, 0);
    range_labels_[m] = new QLabel(QString::fromUtf8(ranges[m]), panel_);
    range_labels_[m]->setObjectName(QStringLiteral("LSH%1").arg(m));
    right->addWidget(range_labels_[m], m + 1, 1);
    if (m < 1 || m > 4) continue;
    auto* se = new QSpinBox(panel_);
    se->setObjectName(QStringLiteral("SE%1").arg(m));
    se->setAccessibleName(QStringLiteral("Známka %1: %2 … %").arg(QString::fromUtf8(marks[m]), QString::fromUtf8(ranges[m])));
    se->setRange(minimum[m - 1], minimum[m - 1] + 94);  // two digits at most
    se->setValue(kDefaultThresholds[m - 1]);
    // Typed digits take effect when the edit is finished, so an intermediate
    // "9" of "90" never pushes the neighbours.
    se->setKeyboardTracking(false);
    thresholds_[m - 1] = se;
    right->addWidget(se, m + 1, 2);
    auto* percent = new QLabel(QStringLiteral("%"), panel_);
    percent->setObjectName(QStringLiteral("LPercent%1").arg(m));
    right->addWidget(percent, m + 1, 3);
    // The row number m is passed as k, so SEChange(1) handles SE1, the highest threshold.
    connect(se, &QSpinBox::valueChanged, this, [this, m] { SEChange(m); });
  }

  right->setRowMinimumHeight(7, 16);
  right->addWidget(heading("LHSounds", "ZVUKY"), 8, 0, 1, 5);
  for (int s = 0; s < 3; ++s) {
    sound_checks_[s] = new QCheckBox(QString::fromUtf8(kSoundCaptions[s]), panel_);
    sound_checks_[s]->setObjectName(QLatin1String(kSoundChecks[s]));
    right->addWidget(sound_checks_[s], 9 + 2 * s, 0, 1, 5);
    sound_edits_[s] = AddSoundEdit(kSoundEdits[s]);
    sound_edits_[s]->setAccessibleName(QStringLiteral("Súbor zvuku: ") + sound_checks_[s]->text().remove(QLatin1Char('&')));
    right->addWidget(sound_edits_[s], 10 + 2 * s, 0, 1, 4);
    // AddSoundEdit returns only the edit; its tool button is found by its derived name to put it
    // beside the edit.
    right->addWidget(ChildNamed<QToolButton>(panel_, QStringLiteral("SB") + QLatin1String(kSoundEdits[s])), 10 + 2 * s,
                     4);
  }
  right->setRowStretch(15, 1);
  right->setColumnStretch(3, 1);
  right->setColumnMinimumWidth(1, 120);
  grid->setRowStretch(12, 1);
  grid->setColumnStretch(1, 1);

  // Connected only after every default is set, so building the panel runs no handler. The login
  // and repetition choices have no handler; they are read on demand.
  connect(scheme_, &QComboBox::currentIndexChanged, this, &SettingsPage::CBSchemeChange);
  connect(font_, &QComboBox::currentIndexChanged, this, &SettingsPage::CBFontChange);
  connect(font_size_, &QComboBox::currentIndexChanged, this, &SettingsPage::CBFontSizeChange);
  connect(process_, &QComboBox::currentIndexChanged, this, &SettingsPage::CBProcessChange);
  connect(no_results_, &QComboBox::currentIndexChanged, this, &SettingsPage::CBNoResultsChange);
  connect(neutral_, &QComboBox::currentIndexChanged, this, &SettingsPage::CBNeutralChange);
}

void SettingsPage::SetSoundFolder(const QString& folder) { sound_folder_ = folder; }

// The mirrors hold the value each spin box had when SEChange last saw it; they must match the
// boxes before the first user edit, or the neighbour comparisons go wrong.
void SettingsPage::CopyThresholdMirrors() {
  for (int k = 0; k < 4; ++k) mirrors_[k] = thresholds_[k]->value();
}

void SettingsPage::ShowSettingsPage() {
  form_->ShowPage(this);
  scheme_->setFocus();
}

bool SettingsPage::AutoLogin() const { return login_->isChecked(); }

// A cleared selection (-1) counts as scheme 0, as do the other index getters below.
int SettingsPage::CurrentScheme() const { return std::max(0, scheme_->currentIndex()); }

QColor SettingsPage::SchemeColour(int colour) const { return ColorScheme::Get(CurrentScheme(), colour); }

int SettingsPage::RepetitionMode() const { return std::max(0, repetition_->currentIndex()); }

int SettingsPage::ResultsDisplay() const { return std::max(0, no_results_->currentIndex()); }

// For example, item 3 gives the program folder followed by "Emotikony/neutral3.png".
QString SettingsPage::NeutralPicture() const {
  return form_->ProgramFolder() + QStringLiteral("Emotikony/neutral%1.png").arg(std::max(0, neutral_->currentIndex()));
}

// Searches every descendant of the form and compares names case-insensitively. Every widget with a
// wanted name is returned, so equal names on several widgets are all affected. Unnamed widgets are
// skipped.
QList<QWidget*> SettingsPage::NamedWidgets(const QStringList& names) const {
  QHash<QString, bool> wanted;
  for (const QString& n : names) wanted.insert(n.toLower(), true);
  QList<QWidget*> out;
  for (QWidget* w : form_->findChildren<QWidget*>()) {
    if (!w->objectName().isEmpty() && wanted.contains(w->objectName().toLower())) out << w;
  }
  return out;
}

// The colours are read back from the sample's palette after being set, so every target gets
// exactly the colour the sample shows. The grid labels and PSD1..PSD10 take the background; the
// task labels, RE5, RE6 and the grid labels take the text colour. The exercise panels are left to
// ApplySchemeToExercisePages.
void SettingsPage::CBSchemeChange() {
  const int s = CurrentScheme();
  SetBackground(sample_, ColorScheme::Get(s, ColorScheme::kBackground));
  const QColor background = sample_->palette().color(QPalette::Window);
  const QStringList grid_labels = GridLabelNames();
  for (QWidget* w : NamedWidgets(grid_labels + Numbered(QStringLiteral("PSD"), 1, 10))) SetBackground(w, background);
  SetForeground(sample_, ColorScheme::Get(s, ColorScheme::kText));
  const QColor text = sample_->palette().color(QPalette::WindowText);
  const QStringList coloured = QStringList{QStringLiteral("LZadanie1"), QStringLiteral("LZadanie4"),
                                           QStringLiteral("LZadanie15"), QStringLiteral("LZadanie16"),
                                           QStringLiteral("RE5"), QStringLiteral("RE6")} +
                               grid_labels;
  for (QWidget* w : NamedWidgets(coloured)) SetForeground(w, text);
}

void SettingsPage::CBFontChange() {
  // A stored font that is no longer offered falls back to the first item.
  const QString family = font_->currentIndex() >= 0 ? font_->currentText() : font_->itemText(0);
  SetFontFamily(sample_, family);
  QStringList names{QStringLiteral("LZadanie1"), QStringLiteral("LZadanie4"), QStringLiteral("LZadanie15"),
                    QStringLiteral("LZadanie16"), QStringLiteral("RE5"),     QStringLiteral("RE6"),
                    QStringLiteral("SB16a"),      QStringLiteral("SB16b"),     QStringLiteral("SB16c"),
                    QStringLiteral("SB5a"),       QStringLiteral("SB5b"),      QStringLiteral("SB5c")};
  names += Numbered(QStringLiteral("SB"), 1, 10);
  names += Numbered(QStringLiteral("SBS"), 1, 8);
  names += Numbered(QStringLiteral("LVzor"), 1, 10);
  names += GridLabelNames();
  for (QWidget* w : NamedWidgets(names)) SetFontFamily(w, family);
}

// Falls back to 36 when nothing is selected or the item text is not a positive number; the size
// reaches the sample and the task labels only.
void SettingsPage::CBFontSizeChange() {
  bool ok = false;
  int size = font_size_->currentText().toInt(&ok);
  if (font_size_->currentIndex() < 0 || !ok || size <= 0) size = 36;
  SetFontSize(sample_, size);
  for (QWidget* w : NamedWidgets({QStringLiteral("LZadanie1"), QStringLiteral("LZadanie4"),
                                  QStringLiteral("LZadanie15"), QStringLiteral("RE5"), QStringLiteral("RE6")}))
    SetFontSize(w, size);
}

// Index 0 and a cleared selection (-1) both give 300 ms. The interval is kept in pause_interval_
// even when the form has no TPause timer.
void SettingsPage::CBProcessChange() {
  switch (process_->currentIndex()) {
    case 1:
      pause_interval_ = 1000;
      break;
    case 2:
      pause_interval_ = 2000;
      break;
    default:
      pause_interval_ = 300;
  }
  if (auto* pause = form_->Control<QTimer>(QStringLiteral("TPause"))) pause->setInterval(pause_interval_);
}

// Items 1 ("nezobrazovať počas cvičenia") and 3 ("nezobrazovať") hide the local results during an
// exercise; item 2 leaves them shown. The exercise panels are recentred because the visible space
// changed.
void SettingsPage::CBNoResultsChange() {
  const int index = no_results_->currentIndex();
  if (auto* results = form_->Control<QWidget>(QStringLiteral("PLocalResults")))
    results->setVisible(index != 1 && index != 3);
  form_->CentreExercisePanels();
}

void SettingsPage::CBNeutralChange() {
  // Reset to the first picture with the signal blocked, so this handler is not re-entered while it
  // runs.
  if (neutral_->currentIndex() < 0) {
    const QSignalBlocker block(neutral_);
    neutral_->setCurrentIndex(0);
  }
  ShowPictureFile(neutral_picture_, NeutralPicture(), PictureFit::AsIs);
}

// Indices outside 1..4 come from no spin box and are ignored.
void SettingsPage::SEChange(int k) {
  if (k < 1 || k > 4) return;
  const int value = thresholds_[k - 1]->value();
  // The neighbours are compared by their mirrors and nudged so that the order
  // stays strict; the nudged neighbour's handler runs before this one updates
  // its own mirror. A step of one moves the neighbour by one; a typed jump
  // moves it just past the new value, never leaving two equal thresholds.
  if (k < 4 && value <= mirrors_[k]) thresholds_[k]->setValue(value - 1);
  if (k > 1 && value >= mirrors_[k - 2]) thresholds_[k - 2]->setValue(value + 1);
  mirrors_[k - 1] = value;
  // The label of the row below shows this bound as its start; the last row also names its end: "od
  // 50 % do 0 %".
  range_labels_[k + 1]->setText(k == 4 ? QStringLiteral("od %1 % do 0 %").arg(value)
                                       : QStringLiteral("od %1 % do").arg(value));
}

void SettingsPage::RefreshThresholdLabels() {
  bool ordered = true;
  // True only if SE1 > SE2 > SE3 > SE4; an equal pair counts as out of order.
  for (int k = 0; k < 3; ++k) ordered = ordered && thresholds_[k]->value() > thresholds_[k + 1]->value();
  if (!ordered) {
    // Stored thresholds out of order cannot give marks; the defaults can.
    for (int k = 0; k < 4; ++k) {
      // Blocked, so no SEChange nudges the others while they are reset one by one.
      const QSignalBlocker block(thresholds_[k]);
      thresholds_[k]->setValue(kDefaultThresholds[k]);
    }
  }
  // Taken after any reset, so the mirrors hold the values in the boxes, not values from before the
  // restore.
  CopyThresholdMirrors();
  for (int k = 1; k <= 4; ++k) {
    const int value = thresholds_[k - 1]->value();
    if (value == kDefaultThresholds[k - 1]) continue;  // the design caption already says it
    range_labels_[k + 1]->setText(k == 4 ? QStringLiteral("od %1 % do 0 %").arg(value)
                                         : QStringLiteral("od %1 % do").arg(value));
  }
}

void SettingsPage::RestoreProgramSettings() {
  Store& store = form_->store();
  // Only direct children of the panel are looked up, by case-insensitive name; a stored name with
  // no such control is skipped.
  for (const auto& [name, type, value] : store.ListSettings({kTypeCombo, kTypeCheck, kTypeSpin, kTypePath})) {
    // An empty stored value leaves the control's current default.
    if (value.isEmpty()) continue;
    switch (type) {
      case kTypeCombo:
      case kTypeCheck:
      case kTypeSpin:
        RestoreControlValue(ChildNamed<QWidget>(panel_, name), type, value);
        break;
      case kTypePath:
        if (auto* edit = ChildNamed<QLineEdit>(panel_, name)) {
          const QSignalBlocker block(edit);
          // Truncated to the edit's maximum length; the signal is blocked like the other restores,
          // so ApplyProgramSettings must follow.
          edit->setText(value.left(kMaxPathLength));
        }
        break;
    }
  }
}

void SettingsPage::ApplyLook() {
  // Each handler reads its own combo, so the order decides nothing but which restyling runs first.
  CBSchemeChange();
  CBFontSizeChange();
  CBFontChange();
}

// Meant to run after RestoreProgramSettings, whose blocked restores ran no handler.
void SettingsPage::ApplyProgramSettings() {
  ApplyLook();
  CBProcessChange();
  CBNeutralChange();
  CBNoResultsChange();
  // The thresholds were restored without their handlers: mirrors and range
  // labels follow the restored values.
  RefreshThresholdLabels();
  for (int s = 0; s < 3; ++s) {
    const QString path = sound_edits_[s]->text();
    // A missing or empty sound path is reset to the program's default file for that event, and its
    // check box is turned back on.
    if (path.isEmpty() || !QFile::exists(path)) {
      sound_edits_[s]->setText(form_->ProgramFolder() + QLatin1String(kDefaultSounds[s]));
      sound_checks_[s]->setChecked(true);
    }
  }
  // Every character of the task texts keeps the chosen task font; no glyphs
  // borrowed from other fonts.
  for (QWidget* w : NamedWidgets({QStringLiteral("RE5"), QStringLiteral("RE6")})) {
    QFont f = w->font();
    f.setStyleStrategy(QFont::NoFontMerging);
    w->setFont(f);
  }
}

// Labels, tool buttons and layouts match no branch and are not saved. Each control is keyed by its
// object name, so renaming a control orphans its stored value.
void SettingsPage::SaveProgramSettings() {
  Store& store = form_->store();
  for (QObject* o : panel_->children()) {
    if (IsInternal(o)) continue;
    const QString name = o->objectName();
    if (auto* box = qobject_cast<QComboBox*>(o)) {
      store.PutSetting(name, kTypeCombo, box->currentText());
    } else if (auto* check = qobject_cast<QCheckBox*>(o)) {
      store.PutSetting(name, kTypeCheck, check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (auto* spin = qobject_cast<QSpinBox*>(o)) {
      store.PutSetting(name, kTypeSpin, QString::number(spin->value()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(o)) {
      store.PutSetting(name, kTypePath, edit->text());
    }
  }
}

// The kind of PCSet decides where the pages come from. From an ExerciseSettingsTabs, its full page
// list comes first and then any tab page not already listed, so no page is taken twice.
QList<QWidget*> SettingsPage::ExerciseSettingControls() const {
  QList<QWidget*> out;
  auto* pcset = form_->Control<QWidget>(QStringLiteral("PCSet"));
  if (!pcset) return out;
  QList<QWidget*> tabs;
  if (auto* tab_widget = qobject_cast<QTabWidget*>(pcset)) {
    // The pages of other exercises are out of the tab bar but keep their values.
    if (auto* exercise_tabs = qobject_cast<ExerciseSettingsTabs*>(pcset)) tabs = exercise_tabs->Pages();
    for (int i = 0; i < tab_widget->count(); ++i)
      if (!tabs.contains(tab_widget->widget(i))) tabs << tab_widget->widget(i);
  } else if (auto* stack = qobject_cast<QStackedWidget*>(pcset)) {
    for (int i = 0; i < stack->count(); ++i) tabs << stack->widget(i);
  } else {
    tabs = pcset->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }
  for (QWidget* tab : tabs) {
    // The common tab's values are kept per exercise (SaveExerciseLimits).
    if (tab->objectName().compare(QLatin1String("TSSet"), Qt::CaseInsensitive) == 0) continue;
    // findChildren is recursive, so controls nested in group boxes on a page are included.
    for (QWidget* w : tab->findChildren<QWidget*>()) {
      if (IsInternal(w)) continue;
      if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QSpinBox*>(w) ||
          qobject_cast<QListWidget*>(w))
        out << w;
    }
  }
  return out;
}

void SettingsPage::SaveUserSettings() {
  const int user = form_->UserId();
  // With no logged-in user (id 0 or less), nothing is stored.
  if (user <= 0) return;
  Store& store = form_->store();
  for (QWidget* w : ExerciseSettingControls()) {
    const QString name = w->objectName();
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      store.PutUserSetting(user, name, kTypeCombo, box->currentText());
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      store.PutUserSetting(user, name, kTypeCheck, check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
      store.PutUserSetting(user, name, kTypeSpin, QString::number(spin->value()));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      store.PutUserSetting(user, name, kTypeCheckList, CheckListValue(list));
    }
  }
}

void SettingsPage::LoadUserSettings() {
  const int user = form_->UserId();
  if (user <= 0) return;
  QHash<QString, QWidget*> controls;
  // Keys are lowercased; if two controls share a name apart from case, the later one replaces the
  // earlier in the hash.
  for (QWidget* w : ExerciseSettingControls()) controls.insert(w->objectName().toLower(), w);
  Store& store = form_->store();
  for (const auto& [name, type, value] :
       store.ListUserSettings(user, {kTypeCombo, kTypeCheck, kTypeSpin, kTypeCheckList})) {
    if (value.isEmpty()) continue;
    switch (type) {
      case kTypeCombo:
      case kTypeCheck:
      case kTypeSpin:
        RestoreControlValue(controls.value(name.toLower()), type, value);
        break;
      case kTypeCheckList:
        if (auto* list = Among<QListWidget>(controls, name)) {
          // A list that gained or lost items since it was stored keeps its state.
          if (value.size() != list->count()) break;
          const QSignalBlocker block(list);
          for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(value.at(i) == QLatin1Char('1') ? Qt::Checked : Qt::Unchecked);
        }
        break;
    }
  }
}

void SettingsPage::SaveExerciseLimits(int exam_no) {
  const int user = form_->UserId();
  // Keys carry the exam number: exam 3 stores "SELimit3", "SETaskTime3" and "CHBTimer3".
  if (user <= 0 || exam_no <= 0) return;
  Store& store = form_->store();
  const QString n = QString::number(exam_no);
  if (auto* limit = form_->Control<QSpinBox>(QStringLiteral("SELimit")))
    store.PutUserSetting(user, QStringLiteral("SELimit") + n, kTypeLimit, QString::number(limit->value()));
  if (auto* time = form_->Control<QSpinBox>(QStringLiteral("SETaskTime")))
    store.PutUserSetting(user, QStringLiteral("SETaskTime") + n, kTypeLimit, QString::number(time->value()));
  if (auto* timer = form_->Control<QCheckBox>(QStringLiteral("CHBTimer")))
    store.PutUserSetting(user, QStringLiteral("CHBTimer") + n, kTypeTimer,
                         timer->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsPage::LoadExerciseLimits(int exam_no) {
  const int user = form_->UserId();
  // Unlike the save, this also runs with no user: both limits then get 10 and the timer is
  // unchecked. The values are set without blocking signals, so any connected handlers run.
  if (exam_no <= 0) return;
  Store& store = form_->store();
  const QString n = QString::number(exam_no);
  auto stored_number = [&](const QString& key) {
    bool ok = false;
    const int v = user > 0 ? store.GetUserSetting(user, key).toInt(&ok) : 0;
    return ok ? v : kDefaultLimit;
  };
  if (auto* limit = form_->Control<QSpinBox>(QStringLiteral("SELimit")))
    limit->setValue(stored_number(QStringLiteral("SELimit") + n));
  if (auto* time = form_->Control<QSpinBox>(QStringLiteral("SETaskTime")))
    time->setValue(stored_number(QStringLiteral("SETaskTime") + n));
  if (auto* timer = form_->Control<QCheckBox>(QStringLiteral("CHBTimer")))
    timer->setChecked(user > 0 && store.GetUserSetting(user, QStringLiteral("CHBTimer") + n) == QLatin1String("1"));
}

// The sample's background is reset to the current scheme first; the text colour is whatever the
// sample already shows, as set by CBSchemeChange.
void SettingsPage::ApplySchemeToExercisePages() {
  SetBackground(sample_, SchemeColour(ColorScheme::kBackground));
  const QColor background = sample_->palette().color(QPalette::Window);
  for (QWidget* w : NamedWidgets(ExercisePanelNames())) SetBackground(w, background);
  const QColor text = sample_->palette().color(QPalette::WindowText);
  for (QWidget* w : NamedWidgets({QStringLiteral("RE5"), QStringLiteral("RE6")})) {
    SetBackground(w, background);
    SetForeground(w, text);
  }
}

// Only the panels return to scheme 0's background; RE5 and RE6 keep their colours.
void SettingsPage::ResetExercisePageColours() {
  const QColor background = ColorScheme::Get(0, ColorScheme::kBackground);
  for (QWidget* w : NamedWidgets(ExercisePanelNames())) SetBackground(w, background);
}

void SettingsPage::PickSound(QLineEdit* edit) {
  // Opens in the folder given by SetSoundFolder and accepts only an existing MP3 file.
  QFileDialog dialog(this, QStringLiteral("Vyberte zvukový súbor"), sound_folder_,
                     QStringLiteral("MP3 (*.mp3 *.MP3)"));
  dialog.setObjectName(QStringLiteral("ODSound"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A cancel, or no selection, leaves the edit's path unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString file = dialog.selectedFiles().first();
  // Longer paths are refused with a warning rather than set, since the edit's maximum length would
  // otherwise cut them silently.
  if (file.size() > kMaxPathLength) {
    form_->AskQuestion(QStringLiteral("UPOZORNENIE"),
                       QStringLiteral("Cesta k zvukovému súboru je dlhšia ako 255 znakov. Vyberte súbor "
                                      "z priečinka s kratšou cestou!"),
                       true);
    return;
  }
  edit->setText(file);
}

}  // namespace mirvel
