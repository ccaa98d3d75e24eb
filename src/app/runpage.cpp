/*
 * Builds the run page: a stack of exercise panels, the settings tabs with the green start panel
 * beside them, and a narrow results display on the right. It keeps the task counts, the start
 * button's cover and the mode display in step with the settings. ChooseExercise is the entry point
 * when an exercise is picked: it moves the one shared cover onto that exercise's panel, shows its
 * settings tabs, loads its stored limits, recounts and resets the display. UpdateTaskCounts reads
 * every control value, builds a task filter and counts tasks through two replaceable functions,
 * which SetTaskCounting can swap. The event filter places the results cover, centres the panels
 * and turns Enter into a click.
 */
#include "app/runpage.h"

#include "engine/taskfilter.h"
#include "store/tasks.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "app/checklistbox.h"
#include "app/drawnicons.h"
#include "app/elapsedclock.h"
#include "app/exercisesettingstabs.h"
#include "app/picturefile.h"
#include "app/tform1.h"
#include "app/verticalgauge.h"
#include "engine/exercisecatalog.h"
#include "results/resultspage.h"
#include "results/tfwebbrowser.h"
#include "settings/settingspage.h"
#include "store/sqltemplate.h"

namespace mirvel {
namespace {

// 1024 - 2 x 4 margin - 6 spacing - 160 leaves the 850 pixels of an
// exercise panel beside the run display at the window's minimum size.
constexpr int kResultsWidth = 160;
constexpr int kButtonPanelWidth = 140;
// One colour for the backgrounds, the panels and the cover, so the cover blends into the panel it
// lies on.
const char kPageColour[] = "#E7F1FE";

// name is the stack page's object name and k the suffix of its PBack and PMain children; height is
// the panel's fixed height.
struct Sheet {
  const char* name;
  int k;
  int height;
};
// The exercise panels; exercise 3's grid of ten rows needs the tallest one.
constexpr Sheet kSheets[] = {{"TS11", 1, 480}, {"TS13", 3, 590}, {"TS14", 4, 480}, {"TS15", 5, 480},
                             {"TS16", 6, 480}, {"TS17", 7, 480}, {"TS18", 8, 480}};
// Every panel has this width; only the heights differ.
constexpr int kPanelWidth = 850;

// The Slovak literals are UTF-8 and are converted explicitly.
QString U(const char* text) { return QString::fromUtf8(text); }

// Auto-fill is needed for the Window colour to be painted on plain frames and labels.
void Fill(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QLabel* Heading(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: #1f4e9c;"));
  return l;
}

QLabel* Value(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setWordWrap(true);
  return l;
}

}  // namespace

// Order matters: the tabs must exist before BuildButtonPanel, which takes its height from them,
// and before SELimit and LMaxInfo are looked up. The cover comes after the stack because it starts
// inside PMain1.
RunPage::RunPage(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("TSRun"));
  // The default counting builds the filter from the control values and counts in the form's store;
  // SetTaskCounting can replace either function.
  build_task_filter_ = [](int exam_no, const ControlValues& values) { return BuildTaskFilter(exam_no, values); };
  count_tasks_ = [this](int exam_no, const QString& filter) { return CountTasks(form_->store(), exam_no, filter); };

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);

  BuildSheets();
  // The stack spans columns 0 and 1 above the time bar and the settings row; the results display
  // takes all three rows of column 2.
  grid->addWidget(pc2_, 0, 0, 1, 2);

  time_bar_ = new QProgressBar(this);
  time_bar_->setObjectName(QStringLiteral("PBTime"));
  time_bar_->setRange(0, 100);
  time_bar_->setValue(0);
  time_bar_->setTextVisible(false);
  time_bar_->setFixedHeight(14);
  // Hidden until a run shows it.
  time_bar_->hide();
  grid->addWidget(time_bar_, 1, 0, 1, 2, Qt::AlignLeft);

  pcset_ = new ExerciseSettingsTabs(this);
  grid->addWidget(pcset_, 2, 0);
  // UpdateTaskCounts, ChooseExercise and ResetRunDisplay rely on the tabs providing controls with
  // these names.
  limit_ = FindControl<QSpinBox>(pcset_, QStringLiteral("SELimit"));
  max_info_ = FindControl<QLabel>(pcset_, QStringLiteral("LMaxInfo"));
  grid->addWidget(BuildButtonPanel(), 2, 1);

  grid->addWidget(BuildRunDisplay(), 0, 2, 3, 1);
  // Only column 0 and row 0 stretch, so the exercise stack takes the spare space while the
  // settings row keeps its height.
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(0, 1);

  cover_ = BuildCover();

  connect(pcset_, &ExerciseSettingsTabs::CountsMayChange, this, &RunPage::UpdateTaskCounts);
  connect(edu_, &QComboBox::currentIndexChanged, this, &RunPage::CBEduChange);
  // A change of the per-task time goes through CBEduChange as well, which updates the timer
  // visibility and recounts for exercise 12.
  if (auto* task_time = FindControl<QSpinBox>(pcset_, QStringLiteral("SETaskTime")))
    connect(task_time, &QSpinBox::valueChanged, this, &RunPage::CBEduChange);
}

void RunPage::BuildSheets() {
  pc2_ = new QStackedWidget(this);
  pc2_->setObjectName(QStringLiteral("PC2"));
  for (const Sheet& s : kSheets) {
    auto* sheet = new QWidget(pc2_);
    sheet->setObjectName(QLatin1String(s.name));
    auto* fill = new QVBoxLayout(sheet);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* back = new QFrame(sheet);
    back->setObjectName(QStringLiteral("PBack%1").arg(s.k));
    Fill(back, QColor(QLatin1String(kPageColour)));
    fill->addWidget(back);
    // No layout on the background: the shell keeps the panel centred.
    auto* main = new QFrame(back);
    main->setObjectName(QStringLiteral("PMain%1").arg(s.k));
    main->setFixedSize(kPanelWidth, s.height);
    Fill(main, QColor(QLatin1String(kPageColour)));
    pc2_->addWidget(sheet);
    // The filter re-centres PMain whenever its background is resized or shown.
    back->installEventFilter(this);
  }
}

QWidget* RunPage::BuildCover() {
  // A single cover serves all panels: it starts on PMain1 and ChooseExercise moves it to the
  // chosen exercise's panel.
  auto* cover = new QFrame(FindControl<QWidget>(pc2_, QStringLiteral("PMain1")));
  cover->setObjectName(QStringLiteral("PKrytka"));
  cover->setFrameShape(QFrame::StyledPanel);
  Fill(cover, QColor(QLatin1String(kPageColour)));
  auto* col = new QVBoxLayout(cover);
  col->setContentsMargins(30, 20, 30, 20);
  col->setSpacing(10);

  info_ = new QLabel(cover);
  info_->setObjectName(QStringLiteral("LInfo"));
  info_->setAlignment(Qt::AlignCenter);
  info_->setFont(QFont(QStringLiteral("Tahoma"), 30, QFont::Bold));
  info_->setStyleSheet(QStringLiteral("color: #1f4e9c;"));

  info_plus_ = new QLabel(cover);
  info_plus_->setObjectName(QStringLiteral("LInfoPlus"));
  info_plus_->setAlignment(Qt::AlignCenter);
  info_plus_->setWordWrap(true);
  info_plus_->setFont(QFont(QStringLiteral("Tahoma"), 18));

  exam_picture_ = new QLabel(cover);
  exam_picture_->setObjectName(QStringLiteral("IExam"));
  exam_picture_->setFixedSize(72, 72);
  exam_picture_->setAlignment(Qt::AlignCenter);

  edu_ = new QComboBox(cover);
  edu_->setObjectName(QStringLiteral("CBEdu"));
  edu_->addItems({U("skúšajúci režim"), U("vyučujúci režim")});
  edu_->setCurrentIndex(0);
  edu_->setFont(QFont(QStringLiteral("Tahoma"), 12));
  edu_->setMinimumWidth(220);
  edu_->setAccessibleName(U("Režim cvičenia"));

  edu_fixed_ = new QLabel(U("vyučujúci režim"), cover);
  edu_fixed_->setObjectName(QStringLiteral("LEduFixed"));
  edu_fixed_->setFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
  edu_fixed_->setToolTip(U("Toto cvičenie sa vždy precvičuje vo vyučujúcom režime."));
  edu_fixed_->hide();

  count_ = new QLabel(cover);
  count_->setObjectName(QStringLiteral("LCount"));
  // The tag holds the number of matching tasks, written by UpdateTaskCounts.
  count_->setProperty("tag", 0);
  count_->setAlignment(Qt::AlignCenter);
  count2_ = new QLabel(cover);
  count2_->setObjectName(QStringLiteral("LCount2"));
  count2_->setAlignment(Qt::AlignCenter);
  count2_->setStyleSheet(QStringLiteral("color: #606060;"));

  help_ = new QLabel(cover);
  help_->setObjectName(QStringLiteral("LHelp"));
  help_->setText(QStringLiteral("<a href=\"help\">%1</a>").arg(U("Zobraziť návod k cvičeniu...")));
  help_->setAlignment(Qt::AlignCenter);
  help_->setCursor(Qt::PointingHandCursor);
  help_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  // Opens the help page numbered by the current exercise's HelpNo; for example, HelpNo 7 gives
  // Pomoc/cvicenia/cvicenie7.html under the program folder. Without a current exercise or a
  // browser window nothing happens.
  connect(help_, &QLabel::linkActivated, this, [this] {
    const TExam* exam = FindExam(form_->CurrentExam());
    if (!exam || !form_->FWebBrowser()) return;
    form_->FWebBrowser()->ShowHelp(form_->ProgramFolder() +
                                   QStringLiteral("Pomoc/cvicenia/cvicenie%1.html").arg(exam->HelpNo));
  });

  auto* mode_row = new QHBoxLayout;
  mode_row->addStretch(1);
  mode_row->addWidget(exam_picture_);
  mode_row->addSpacing(12);
  mode_row->addWidget(edu_, 0, Qt::AlignVCenter);
  mode_row->addWidget(edu_fixed_, 0, Qt::AlignVCenter);
  mode_row->addStretch(1);

  col->addStretch(2);
  col->addWidget(info_);
  col->addWidget(info_plus_);
  col->addStretch(1);
  col->addLayout(mode_row);
  col->addSpacing(8);
  col->addWidget(count_);
  col->addWidget(count2_);
  col->addStretch(1);
  col->addWidget(help_);
  col->addStretch(1);
  // The panel has no layout, so this geometry holds until ChooseExercise sets it again.
  cover->setGeometry(cover->parentWidget()->rect());
  return cover;
}

QWidget* RunPage::BuildButtonPanel() {
  button_panel_ = new QFrame(this);
  button_panel_->setObjectName(QStringLiteral("PButton"));
  // The height is the tabs' height at this moment, so it must be taken after pcset_ is built.
  button_panel_->setFixedSize(kButtonPanelWidth, pcset_->height());
  Fill(button_panel_, QColor(0x2E, 0x9E, 0x3E));
  auto* fill = new QVBoxLayout(button_panel_);
  fill->setContentsMargins(6, 6, 6, 6);
  start_stop_ = new QToolButton(button_panel_);
  start_stop_->setObjectName(QStringLiteral("SBStartStop1"));
  start_stop_->setText(U("Spustiť"));
  start_stop_->setIcon(DrawnIcon(IconKind::Start));
  start_stop_->setIconSize(QSize(32, 32));
  start_stop_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  start_stop_->setFont(QFont(QStringLiteral("Tahoma"), 14, QFont::Bold));
  start_stop_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  start_stop_->setAutoRaise(true);
  // White on the green or red panel in every state; hover and focus darken it.
  start_stop_->setStyleSheet(QStringLiteral(
      "QToolButton { color: white; background: transparent; border: 3px solid transparent; border-radius: 6px; }"
      "QToolButton:hover { background: rgba(0, 0, 0, 70); }"
      "QToolButton:pressed { background: rgba(0, 0, 0, 120); }"
      "QToolButton:focus { border-color: #FFD200; }"));
  // The filter makes Enter start a run.
  start_stop_->installEventFilter(this);
  fill->addWidget(start_stop_);

  // Over the button while no task matches (and while the result dialog is open).
  start_cover_ = new QFrame(button_panel_);
  start_cover_->setObjectName(QStringLiteral("PStartKrytka"));
  Fill(start_cover_, QColor(0xC8, 0xC8, 0xC8));
  // Covers the whole panel; UpdateTaskCounts decides when it is shown.
  start_cover_->setGeometry(0, 0, button_panel_->width(), button_panel_->height());
  start_cover_->hide();
  return button_panel_;
}

QWidget* RunPage::BuildRunDisplay() {
  auto* panel = new QFrame(this);
  results_ = panel;
  panel->setObjectName(QStringLiteral("PLocalResults"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFixedWidth(kResultsWidth);
  Fill(panel, QColor(0xF4, 0xF8, 0xFE));
  auto* col = new QVBoxLayout(panel);
  col->setContentsMargins(10, 10, 10, 10);
  col->setSpacing(4);

  auto* title = new QLabel(U("VÝSLEDKY CVIČENIA"), panel);
  title->setObjectName(QStringLiteral("LResultsTitle"));
  title->setAlignment(Qt::AlignCenter);
  title->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
  title->setWordWrap(true);  // the side panel is narrow on 1024-pixel screens
  title->setStyleSheet(QStringLiteral("color: #1f4e9c;"));
  col->addWidget(title);

  mode_ = Value(panel, "LMode", U("skúšajúci režim"));
  mode_->setAlignment(Qt::AlignCenter);
  mode_->setStyleSheet(QStringLiteral("color: #c05000; font-weight: bold;"));
  mode_->hide();
  col->addWidget(mode_);

  auto* last = new QLabel(QStringLiteral("<a href=\"last\">%1</a>").arg(U("Zobraziť posledné...")), panel);
  last->setObjectName(QStringLiteral("LLast"));
  last->setAlignment(Qt::AlignCenter);
  last->setCursor(Qt::PointingHandCursor);
  last->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(last, &QLabel::linkActivated, this, [this] {
    // The exercise text in LExam is what ShowLastResult receives.
    if (form_->resultsPage()) form_->resultsPage()->ShowLastResult(exam_->text());
  });
  col->addWidget(last);
  col->addSpacing(8);

  col->addWidget(Heading(panel, "LUserTitle", U("POUŽÍVATEĽ")));
  user_ = Value(panel, "LUser", QString());
  col->addWidget(user_);
  col->addSpacing(6);
  col->addWidget(Heading(panel, "LExamTitle", U("CVIČENIE")));
  exam_ = Value(panel, "LExam", QString());
  col->addWidget(exam_);
  col->addSpacing(6);

  auto* duration = Heading(panel, "LTimeTitle", U("TRVANIE"));
  duration_heading_ = duration;
  col->addWidget(duration);
  clock_ = new ElapsedClock(panel);
  clock_->setFont(QFont(QStringLiteral("Verdana"), 16, QFont::Bold));
  col->addWidget(clock_);
  col->addSpacing(6);

  col->addWidget(Heading(panel, "LTaskTitle", U("ÚLOHA")));
  gcount_ = new QProgressBar(panel);
  gcount_->setObjectName(QStringLiteral("GCount"));
  // ResetRunDisplay sets the maximum to the task limit; 10 holds only until then.
  gcount_->setRange(0, 10);
  gcount_->setValue(0);
  gcount_->setTextVisible(false);
  gcount_->setFixedHeight(14);
  col->addWidget(gcount_);
  gcount_label_ = Value(panel, "LGCount", QStringLiteral("0/0"));
  gcount_label_->setAlignment(Qt::AlignCenter);
  col->addWidget(gcount_label_);
  col->addSpacing(6);

  auto* scoring = new QGridLayout;
  scoring->setHorizontalSpacing(8);
  auto* success_icon = new QLabel(panel);
  success_icon->setObjectName(QStringLiteral("IU"));
  success_icon->setPixmap(DrawnIcon(IconKind::Success).pixmap(16, 16));
  auto* success_title = Heading(panel, "LU2", U("ÚSPEŠNOSŤ"));
  auto* mark_icon = new QLabel(panel);
  mark_icon->setObjectName(QStringLiteral("Im"));
  mark_icon->setPixmap(DrawnIcon(IconKind::Mark).pixmap(16, 16));
  auto* mark_title = Heading(panel, "LU3", U("ZNÁMKA"));
  success_ = new VerticalGauge(panel);
  success_->setObjectName(QStringLiteral("GSuccess"));
  success_->setRange(0, 100);
  success_->setValue(0);
  success_->setFormat(QStringLiteral("%p%"));
  success_->setAccessibleName(QStringLiteral("Úspešnosť"));
  success_->setFixedSize(48, 110);
  mark_ = Value(panel, "LMark", QStringLiteral("-"));
  mark_->setAlignment(Qt::AlignCenter);
  mark_->setFont(QFont(QStringLiteral("Verdana"), 36, QFont::Bold));
  mark_->setStyleSheet(QStringLiteral("color: #c00000;"));
  scoring->addWidget(success_icon, 0, 0);
  scoring->addWidget(success_title, 0, 1);
  scoring->addWidget(mark_icon, 2, 0);
  scoring->addWidget(mark_title, 2, 1);
  scoring->addWidget(success_, 1, 1, Qt::AlignHCenter);
  scoring->addWidget(mark_, 3, 1);
  col->addLayout(scoring);

  emoticon_ = new QLabel(panel);
  emoticon_->setObjectName(QStringLiteral("IEmoticon"));
  emoticon_->setFixedSize(100, 100);
  emoticon_->setAlignment(Qt::AlignCenter);
  col->addWidget(emoticon_, 0, Qt::AlignHCenter);
  col->addStretch(1);

  // Covers the middle of the display (duration to mark) while no run is in progress.
  results_cover_ = new QFrame(panel);
  results_cover_->setObjectName(QStringLiteral("PResKrytka"));
  Fill(results_cover_, QColor(0xF4, 0xF8, 0xFE));
  // The covered area follows the labels' positions, so resize, show and layout events of the panel
  // place the cover again.
  panel->installEventFilter(this);
  return panel;
}

// The cover reaches from 2 pixels above the duration heading to 2 below the mark, inset 2 pixels
// on each side. For example, a heading at y 150 and a mark bottom at 400 give a cover from y 148,
// 254 high. Before layout the height can come out negative and is clamped to 0. Raising keeps the
// cover above the labels.
void RunPage::PlaceResultsCover() {
  if (!results_cover_ || !duration_heading_ || !mark_) return;
  const int top = duration_heading_->y() - 2;
  const int bottom = mark_->geometry().bottom() + 2;
  results_cover_->setGeometry(2, top, results_->width() - 4, std::max(0, bottom - top));
  results_cover_->raise();
}

bool RunPage::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  // Enter on the focused "Spustiť" starts the run (a tool button knows only Space).
  if (watched == start_stop_ && t == QEvent::KeyPress && !form_->Running()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      start_stop_->click();
      // Consumed, so the button does not also see the key.
      return true;
    }
  }
  // The second branch matches sheet backgrounds by name; mid(5) strips "PBack", so PBack3 leads to
  // PMain3.
  if (watched == results_ && (t == QEvent::Resize || t == QEvent::Show || t == QEvent::LayoutRequest)) {
    PlaceResultsCover();
  } else if ((t == QEvent::Resize || t == QEvent::Show) &&
             watched->objectName().startsWith(QLatin1String("PBack"))) {
    // A sheet gets its size when it is first shown; its panel follows.
    form_->CentreExercisePanel(FindControl<QWidget>(watched, QStringLiteral("PMain") + watched->objectName().mid(5)));
  }
  // Apart from Enter above, no event is filtered out.
  return QWidget::eventFilter(watched, event);
}

// The numbered steps run in a fixed order: the current exam is set before the tabs, limits and
// counts that read it, and the panels are centred at the start and again at the end, after the
// tabs and page have been shown.
void RunPage::ChooseExercise(const TExam& exam) {
  // 4.
  form_->CentreExercisePanels();
  // 5.
  const QString group = exam.group();
  const QString name = exam.name();
  // For example, group "A" with name "B" shows "A - B"; an empty name shows the group alone.
  exam_->setText(name.isEmpty() ? group : group + QStringLiteral(" - ") + name);
  info_->setText(group);
  info_plus_->setText(name);
  // 6.
  form_->SetCurrentExam(exam.ExamNo);
  // 7.
  pc2_->hide();
  // The cover moves to PMain plus the exercise's Page; if no such panel exists it stays where it
  // was.
  if (auto* panel = FindControl<QWidget>(pc2_, QStringLiteral("PMain%1").arg(exam.Page))) {
    // setParent hides the widget, hence the show; raise keeps the cover above the panel's other
    // children.
    cover_->setParent(panel);
    cover_->setGeometry(panel->rect());
    cover_->show();
    cover_->raise();
  }
  if (auto* sheet = FindControl<QWidget>(pc2_, exam.sheet())) pc2_->setCurrentWidget(sheet);
  // 8. and 14.
  pcset_->ShowTabsFor(exam.ExamNo);
  // 9.
  form_->ShowPage(this);
  pc2_->show();
  // Focus goes to the mode choice, the first thing on the cover.
  edu_->setFocus();
  // 10. The spin edit still has the previous exercise's maximum: lifted
  // first, so the stored count is not cut; the count below sets the new one.
  limit_->setMaximum(std::numeric_limits<int>::max());
  // The stored limits are loaded only when a settings page exists.
  if (form_->settingsPage()) form_->settingsPage()->LoadExerciseLimits(exam.ExamNo);
  // 11.
  UpdateTaskCounts();
  // 12.
  ResetRunDisplay();
  // 13. The stored settings were restored silently; the dependent controls follow them again.
  pcset_->ApplyVisibilityRules();
  // 15. (The cover's mode picture follows the mode as well.)
  UpdateModeDisplay();
  // The timer controls are hidden in teaching mode and for exercise 17.
  pcset_->SetTimerControlsVisible(!TeachingModeChosen() && exam.ExamNo != 17);
  form_->CentreExercisePanels();
}

// Index 1 is "vyučujúci režim".
bool RunPage::TeachingModeChosen() const { return edu_->currentIndex() == 1; }

// Exercise 17 runs in teaching mode whatever the combo shows.
bool RunPage::TeachingModeRuns() const { return TeachingModeChosen() || form_->CurrentExam() == 17; }

void RunPage::SetUserLabel(const QString& name) { user_->setText(name); }

void RunPage::ResetRunDisplay() {
  user_->setText(form_->UserName());
  // The task bar's maximum is the current limit, so a new run starts at 0 of that many tasks.
  gcount_->setRange(0, limit_->value());
  gcount_->setValue(0);
  success_->setValue(0);
  gcount_label_->setText(QStringLiteral("0/0"));
  mark_->setText(QStringLiteral("-"));
  ShowNeutralPicture();
  clock_->Reset();
}

void RunPage::ShowNeutralPicture() {
  int index = 0;
  // CBNeutral picks the picture number; a missing combo or no selection (-1) gives 0, and index 2
  // loads Emotikony/neutral2.png.
  if (auto* neutral = form_->Control<QComboBox>(QStringLiteral("CBNeutral"))) index = std::max(0, neutral->currentIndex());
  const QString path = form_->ProgramFolder() + QStringLiteral("Emotikony/neutral%1.png").arg(index);
  // Without a program folder or the file, the previous emoticon stays.
  if (!form_->ProgramFolder().isEmpty() && QFile::exists(path)) {
    ShowPictureFile(emoticon_, path, PictureFit::KeepAspect);
  }
}

void RunPage::KeepAllListsChecked() {
  // No recount per list (false); the visibility rules are applied once after all lists are in
  // order.
  for (CheckListBox* list : pcset_->CheckLists()) pcset_->KeepOneChecked(list, false);
  pcset_->ApplyVisibilityRules();
}


// CBEdu lies on the cover outside the tabs, so it is added here with its item texts, and the
// values then carry the chosen mode.
ControlValues RunPage::CurrentControlValues() const {
  ControlValues values = ReadControlValues(pcset_);
  QStringList modes;
  for (int i = 0; i < edu_->count(); ++i) modes << edu_->itemText(i);
  values.SetCombo(QStringLiteral("CBEdu"), edu_->currentIndex(), modes);
  return values;
}

// An empty function keeps the current one, so either function can be replaced alone.
void RunPage::SetTaskCounting(FilterBuilder build_filter, TaskCounter count) {
  if (build_filter) build_task_filter_ = std::move(build_filter);
  if (count) count_tasks_ = std::move(count);
}

void RunPage::UpdateTaskCounts() {
  const int exam = form_->CurrentExam();
  // Nothing is counted while the current exam is 0.
  if (exam == 0) return;
  const ControlValues values = CurrentControlValues();
  // The first count uses the filter built from the settings; the second uses an empty filter. Both
  // go to ComputeTaskCounts with the unit size and the current limit.
  const int matching = count_tasks_(exam, build_task_filter_(exam, values));
  count_->setProperty("tag", matching);
  const TaskCounts t =
      ComputeTaskCounts(matching, count_tasks_(exam, QString()), TaskUnitSize(exam, values), limit_->value());
  // MaxValue keeps the computed largest limit. The maximum is set before the value because
  // setValue clamps to the spin edit's range.
  limit_->setProperty("MaxValue", t.max_limit);
  limit_->setMaximum(t.spin_maximum);
  limit_->setValue(t.limit);
  max_info_->setText(t.max_info_text);
  max_info_->adjustSize();
  start_cover_->setVisible(t.start_covered);
  // isVisibleTo checks the cover's own state even when the page is off screen; raising keeps it
  // above the button.
  if (start_cover_->isVisibleTo(button_panel_)) start_cover_->raise();
  count_->setText(t.count_text);
  count2_->setText(t.count2_text);
}

void RunPage::CBEduChange() {
  UpdateModeDisplay();
  pcset_->SetTimerControlsVisible(!TeachingModeChosen() && form_->CurrentExam() != 17);
  // Only for exercise 12 does a change of mode or task time lead to a recount.
  if (form_->CurrentExam() == 12) UpdateTaskCounts();
}

void RunPage::UpdateModeDisplay() {
  const bool teaching = TeachingModeRuns();
  // Exercise 17 always runs in teaching mode: the cover says so instead of offering a choice.
  const bool fixed = form_->CurrentExam() == 17;
  edu_->setVisible(!fixed);
  edu_fixed_->setVisible(fixed);
  // LMode shows the combo's own item text, so both are worded alike.
  mode_->setText(teaching ? edu_->itemText(1) : edu_->itemText(0));
  const QString picture = form_->ProgramFolder() + (teaching ? QStringLiteral("Emotikony/b2.png") : QStringLiteral("Emotikony/b1.png"));
  // Without a program folder or the picture file, the previous picture stays.
  if (!form_->ProgramFolder().isEmpty() && QFile::exists(picture)) {
    ShowPictureFile(exam_picture_, picture, PictureFit::KeepAspect);
  }
}

}  // namespace mirvel
