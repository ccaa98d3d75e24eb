/*
 * Tests the settings page on the main window fixture. The tests cover the colour scheme table, the
 * controls and defaults of the panel "PSettings", and how scheme, font and size reach the exercise
 * controls, including pages built later. They also cover the four threshold spin boxes that push
 * their neighbours, settings found again after a restart, fallbacks for damaged stored values, and
 * the sound file picker. SettingsPageTest adds lookup and selection helpers. UserSettingsTest
 * builds exercise tabs of its own under "PCSet" to check settings kept per user and per exercise.
 */
#include "settings/settingspage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/findcontrol.h"
#include "app/runpage.h"
#include "settings/colorscheme.h"
#include "users/mainwindowfixture.h"
#include "users/tflogin.h"

namespace mirvel {
namespace {

using test::ClickInModal;
using test::OnModal;

class SettingsPageTest : public test::MainWindowTest {
 protected:
  SettingsPage* page() { return form_->settingsPage(); }

  // A control of the exercise pages; made on the run page when the page does
  // not have it, so the handlers have something to reach.
  template <typename T = QLabel>
  QWidget* ExerciseControl(const char* name) {
    // An existing control with this name is reused; otherwise one of type T is made on the run
    // page with that name, so later lookups by name find it.
    if (QWidget* w = form_->Control<QWidget>(QLatin1String(name))) return w;
    auto* w = new T(form_->runPage());
    w->setObjectName(QLatin1String(name));
    return w;
  }

  void Choose(const char* combo, const char* item) {
    auto* box = Get<QComboBox>(combo);
    // findText needs the item's exact text; a failed ASSERT in this void helper returns only from
    // the helper, and the test goes on.
    const int index = box->findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << item;
    box->setCurrentIndex(index);
  }

  // Value of the threshold spin box SE1 to SE4.
  int Threshold(int k) { return form_->Control<QSpinBox>(QStringLiteral("SE%1").arg(k))->value(); }
  // Text of the range label LSH, which shows the bound set by the threshold above it.
  QString RangeLabel(int m) { return form_->Control<QLabel>(QStringLiteral("LSH%1").arg(m))->text(); }
};

TEST(ColorSchemeTest, TableAndOutOfRangeIndices) {
  // Seven schemes, numbered 0 to 6.
  ASSERT_EQ(ColorScheme::Names().size(), 7);
  EXPECT_EQ(ColorScheme::Name(6), QStringLiteral("čierne pozadie"));
  EXPECT_EQ(ColorScheme::Get(3, ColorScheme::kBlue), QColor(0x2B, 0x92, 0xBE));
  EXPECT_EQ(ColorScheme::Get(4, ColorScheme::kRed), QColor(0xFF, 0x27, 0x27));
  // A damaged scheme number or colour index reads scheme 0 / the background.
  EXPECT_EQ(ColorScheme::Get(-1, 1), QColor(0, 0, 0));
  EXPECT_EQ(ColorScheme::Get(7, 0), QColor(0xE7, 0xF1, 0xFE));
  EXPECT_EQ(ColorScheme::Get(0, 6), QColor(0xE7, 0xF1, 0xFE));
}

TEST_F(SettingsPageTest, PanelHoldsEveryControlWithItsDefault) {
  auto* panel = Get("PSettings");
  const char* const direct[] = {"CBScheme", "CBFont", "CBFontSize", "CHBLogin", "CBRSystem", "CBProcess",
                                "CBNoResults", "CBNeutral", "SE1", "SE2", "SE3", "SE4", "CHBDobre", "EDobre",
                                "CHBZle", "EZle", "CHBNespravne", "ENeskoro"};
  for (const char* name : direct) {
    QWidget* w = form_->Control<QWidget>(QLatin1String(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->parentWidget(), panel) << name;
  }
  EXPECT_EQ(Get<QComboBox>("CBScheme")->currentText(), QStringLiteral("základná"));
  EXPECT_EQ(Get<QComboBox>("CBFont")->currentText(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(Get<QComboBox>("CBNeutral")->count(), 10);
  EXPECT_EQ(Get<QSpinBox>("SE1")->maximum(), 98);
  EXPECT_EQ(Get<QSpinBox>("SE4")->minimum(), 1);
  // LSH2 shows the default SE1 value of 85 as its lower bound.
  EXPECT_EQ(RangeLabel(2), QStringLiteral("od 85% do"));
  // A fresh installation plays all three sounds from Zvuky.
  EXPECT_EQ(Get<QLineEdit>("EZle")->text(), form_->ProgramFolder() + QStringLiteral("Zvuky/zle.mp3"));
  EXPECT_TRUE(Get<QCheckBox>("CHBZle")->isChecked());
  EXPECT_FALSE(Get<QComboBox>("CBScheme")->isEditable());
  EXPECT_TRUE(Get<QLineEdit>("EDobre")->isReadOnly());
}

TEST_F(SettingsPageTest, BlackSchemePaintsSampleAndExercisePanels) {
  QWidget* task = ExerciseControl("LZadanie1");
  QWidget* cell = ExerciseControl("L11");
  // A plain QWidget stands in for an exercise panel.
  QWidget* main = ExerciseControl<QWidget>("PMain1");
  Choose("CBScheme", "čierne pozadie");
  QLabel* sample = page()->PSample();
  // The black scheme gives a black background with yellow (0xFFFF00) text, both on the sample and
  // on the exercise controls.
  EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
  EXPECT_EQ(cell->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(task->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
  EXPECT_EQ(page()->SchemeColour(ColorScheme::kGreen), QColor(0x01, 0xBE, 0x01));

  // PMain1 takes the scheme only when it is applied explicitly; the reset gives back the scheme-0
  // background 0xE7F1FE, as in the ColorScheme test.
  page()->ApplySchemeToExercisePages();
  EXPECT_EQ(main->palette().color(QPalette::Window), QColor(0, 0, 0));
  page()->ResetExercisePageColours();
  EXPECT_EQ(main->palette().color(QPalette::Window), QColor(0xE7, 0xF1, 0xFE));
}

TEST_F(SettingsPageTest, FontAndSizeReachTheTaskTexts) {
  QWidget* first = ExerciseControl("LZadanie1");
  QWidget* vocabulary = ExerciseControl("LZadanie16");
  // The size before the change, because LZadanie16 keeps its own size but still takes the chosen
  // family.
  const int vocabulary_size = vocabulary->font().pointSize();
  Choose("CBFontSize", "24");
  EXPECT_EQ(page()->PSample()->font().pointSize(), 24);
  EXPECT_EQ(first->font().pointSize(), 24);
  EXPECT_EQ(vocabulary->font().pointSize(), vocabulary_size);

  Choose("CBFont", "Verdana");
  EXPECT_EQ(page()->PSample()->font().family(), QStringLiteral("Verdana"));
  EXPECT_EQ(vocabulary->font().family(), QStringLiteral("Verdana"));
}

// An exercise page is built when its exercise is first chosen; one built
// after the look was changed shows that look like the pages built before.
TEST_F(SettingsPageTest, PageBuiltAfterAChangeOfLookTakesIt) {
  // The first exercise page has not been built yet when the look is changed.
  ASSERT_EQ(form_->Control<QWidget>(QStringLiteral("LZadanie1")), nullptr);
  Choose("CBScheme", "čierne pozadie");
  Choose("CBFontSize", "24");
  Choose("CBFont", "Verdana");
  QAction* entry = FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu1"));
  ASSERT_NE(entry, nullptr);
  // Triggering the first run menu entry builds the first exercise page.
  entry->trigger();
  QWidget* task = form_->Control<QWidget>(QStringLiteral("LZadanie1"));
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->font().pointSize(), 24);
  EXPECT_EQ(task->font().family(), QStringLiteral("Verdana"));
  EXPECT_EQ(task->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
}

TEST_F(SettingsPageTest, ThresholdsNudgeTheirNeighbours) {
  struct Case {
    const char* what;
    int setup[4];  // values set one after another, SE1 first
    int k;         // the threshold then changed
    int value;
    int expected[4];
    int label;  // LSH label that must read label_text
    const char* label_text;
  };
  // A change that lands on a neighbour pushes it one step away, and the push carries on down the
  // row: SE1 typed as 40 gives 40, 39, 38, 37. Label LSH k+1 shows SE k, and LSH5 ends with "do 0
  // %".
  const Case cases[] = {
      {"SE1 76 -> 75 meets SE2", {76, 75, 65, 50}, 1, 75, {75, 74, 65, 50}, 3, "od 74 % do"},
      {"SE1 label", {76, 75, 65, 50}, 1, 75, {75, 74, 65, 50}, 2, "od 75 % do"},
      {"SE4 raised onto SE3", {85, 75, 65, 64}, 4, 65, {85, 75, 66, 65}, 5, "od 65 % do 0 %"},
      {"SE2 raised onto SE1", {80, 79, 65, 50}, 2, 80, {81, 80, 65, 50}, 3, "od 80 % do"},
      {"SE3 lowered onto SE4", {85, 75, 51, 50}, 3, 50, {85, 75, 50, 49}, 4, "od 50 % do"},
      {"typed jump keeps the order", {85, 75, 65, 50}, 1, 40, {40, 39, 38, 37}, 5, "od 37 % do 0 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset to well-spread values from the top down so the setup nudges nothing.
    for (int k = 1; k <= 4; ++k) form_->Control<QSpinBox>(QStringLiteral("SE%1").arg(k))->setValue(95 - 10 * k);
    // The setup values are no higher than the reset ones, so lowering from SE4 upward leaves the
    // box below each one already at its smaller final value, and no lowering lands on a neighbour.
    for (int k = 4; k >= 1; --k) {
      form_->Control<QSpinBox>(QStringLiteral("SE%1").arg(k))->setValue(c.setup[k - 1]);
    }
    // Confirms the setup itself pushed nothing before the change under test.
    for (int k = 1; k <= 4; ++k) ASSERT_EQ(Threshold(k), c.setup[k - 1]) << "setup SE" << k;
    form_->Control<QSpinBox>(QStringLiteral("SE%1").arg(c.k))->setValue(c.value);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Threshold(k), c.expected[k - 1]) << "SE" << k;
    EXPECT_EQ(RangeLabel(c.label), QString::fromUtf8(c.label_text));
  }
}

TEST_F(SettingsPageTest, ProgramSettingsFoundAgainAfterRestart) {
  Choose("CBScheme", "modré pozadie");
  Choose("CBFontSize", "28");
  Choose("CBFont", "Arial");
  Choose("CBProcess", "2 sekundy");
  Choose("CBNeutral", "pes");
  Choose("CBRSystem", "raz opakovať na konci cvičenia");
  Choose("CBNoResults", "nezobrazovať");
  Get<QCheckBox>("CHBZle")->setChecked(false);
  Get<QSpinBox>("SE1")->setValue(90);
  Get<QSpinBox>("SE2")->setValue(80);
  // Restart reads every setting back from the store into new controls.
  Restart();

  EXPECT_EQ(Get<QComboBox>("CBScheme")->currentText(), QStringLiteral("modré pozadie"));
  // The chosen scheme gives the sample a navy 0x000080 background.
  EXPECT_EQ(page()->PSample()->palette().color(QPalette::Window), QColor(0, 0, 0x80));
  EXPECT_EQ(page()->PSample()->font().pointSize(), 28);
  EXPECT_EQ(page()->PSample()->font().family(), QStringLiteral("Arial"));
  // The pause item is read back as 2000 milliseconds.
  EXPECT_EQ(page()->PauseInterval(), 2000);
  EXPECT_TRUE(page()->NeutralPicture().endsWith(QStringLiteral("Emotikony/neutral8.png")));
  // The stored choices come back as numeric modes: repetition 1 and results display 3.
  EXPECT_EQ(page()->RepetitionMode(), 1);
  EXPECT_EQ(page()->ResultsDisplay(), 3);
  // The run display, hidden until now, shows that picture once it is shown.
  QAction* entry = FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu1"));
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  auto* emoticon = Get<QLabel>("IEmoticon");
  // The emoticon stays hidden while the results are set not to be shown; choosing index 0 shows
  // it.
  EXPECT_FALSE(emoticon->isVisible());
  Get<QComboBox>("CBNoResults")->setCurrentIndex(0);
  ASSERT_TRUE(emoticon->isVisible());
  // The shown pixmap must equal the neutral picture scaled to the label with the same aspect and
  // smoothing.
  EXPECT_EQ(emoticon->pixmap().toImage(),
            QPixmap(page()->NeutralPicture())
                .scaled(emoticon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .toImage());
  // CHBLogin was never touched in this test, and AutoLogin reads true after the restart.
  EXPECT_TRUE(page()->AutoLogin());
  // The default sound file is missing in a build folder, so it comes back
  // checked; what matters is that the path survived.
  EXPECT_EQ(Get<QLineEdit>("EZle")->text(), form_->ProgramFolder() + QStringLiteral("Zvuky/zle.mp3"));
  EXPECT_EQ(Threshold(1), 90);
  EXPECT_EQ(Threshold(2), 80);
  EXPECT_EQ(RangeLabel(2), QStringLiteral("od 90 % do"));
  EXPECT_EQ(RangeLabel(3), QStringLiteral("od 80 % do"));
  // The mirrors follow the restored values: SE1 lowered onto SE2 pushes it.
  Get<QSpinBox>("SE1")->setValue(80);
  EXPECT_EQ(Threshold(2), 79);
}

TEST_F(SettingsPageTest, DamagedStoredValuesFallBack) {
  Store& store = form_->store();
  const QString kept_sound = folder_.File(QStringLiteral("moj zvuk.mp3"));
  {
    QFile f(kept_sound);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ID3");
  }
  // Each entry below holds a value that is out of range, unknown or inconsistent, to be read by
  // the page when it reopens.
  store.PutSetting(QStringLiteral("CBFontSize"), 1, QStringLiteral("99"));
  store.PutSetting(QStringLiteral("CBProcess"), 1, QStringLiteral("3 sekundy"));
  store.PutSetting(QStringLiteral("CBNeutral"), 1, QStringLiteral("drak"));
  store.PutSetting(QStringLiteral("CBFont"), 1, QStringLiteral("Comic Sans"));
  // A sound path whose file was never created.
  store.PutSetting(QStringLiteral("EDobre"), 4, folder_.File(QStringLiteral("zmazany.mp3")));
  store.PutSetting(QStringLiteral("CHBDobre"), 2, QStringLiteral("0"));
  store.PutSetting(QStringLiteral("EZle"), 4, QString());
  store.PutSetting(QStringLiteral("CHBZle"), 2, QStringLiteral("0"));
  // A sound file that does exist, switched off below, so it must stay as stored.
  store.PutSetting(QStringLiteral("ENeskoro"), 4, kept_sound);
  store.PutSetting(QStringLiteral("CHBNespravne"), 2, QStringLiteral("0"));
  // SE1 50 below SE2 60 breaks the descending order, so all four thresholds come back as the
  // defaults.
  store.PutSetting(QStringLiteral("SE1"), 3, QStringLiteral("50"));
  store.PutSetting(QStringLiteral("SE2"), 3, QStringLiteral("60"));
  Reopen();

  // "99" is not an item of the size list, so no item is chosen while the sample falls back to 36
  // points.
  EXPECT_EQ(Get<QComboBox>("CBFontSize")->currentIndex(), -1);
  EXPECT_EQ(page()->PSample()->font().pointSize(), 36);
  // An unknown pause text gives 300 milliseconds.
  EXPECT_EQ(page()->PauseInterval(), 300);
  // An unknown neutral picture falls back to the first item.
  EXPECT_EQ(Get<QComboBox>("CBNeutral")->currentIndex(), 0);
  EXPECT_EQ(page()->PSample()->font().family(), QStringLiteral("Times New Roman"));
  // A vanished or empty sound comes back as the default, switched on; a
  // sound switched off stays off while its file exists.
  EXPECT_EQ(Get<QLineEdit>("EDobre")->text(), form_->ProgramFolder() + QStringLiteral("Zvuky/dobre.mp3"));
  EXPECT_TRUE(Get<QCheckBox>("CHBDobre")->isChecked());
  EXPECT_EQ(Get<QLineEdit>("EZle")->text(), form_->ProgramFolder() + QStringLiteral("Zvuky/zle.mp3"));
  EXPECT_TRUE(Get<QCheckBox>("CHBZle")->isChecked());
  EXPECT_EQ(Get<QLineEdit>("ENeskoro")->text(), kept_sound);
  EXPECT_FALSE(Get<QCheckBox>("CHBNespravne")->isChecked());
  // Thresholds out of order cannot mark; the defaults come back.
  const int defaults[4] = {85, 75, 65, 50};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Threshold(k), defaults[k - 1]) << "SE" << k;
}

TEST_F(SettingsPageTest, SoundPickerTakesTheChosenFile) {
  const QString file = folder_.File(QStringLiteral("fanfara.mp3"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ID3");
  }
  // The picker must open in this folder, which the dialog handler checks.
  page()->SetSoundFolder(folder_.path());
  OnModal(QStringLiteral("ODSound"), [file](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(QFileInfo(file).path()).absolutePath());
    dialog->selectFile(file);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  // SBEDobre opens the picker; the accepted file ends up in EDobre.
  Get<QAbstractButton>("SBEDobre")->click();
  EXPECT_EQ(Get<QLineEdit>("EDobre")->text(), file);
}

// Exercise settings: controls of any kind and depth on the exercise tabs of
// PCSet; the common tab TSSet is kept per exercise instead.
class UserSettingsTest : public SettingsPageTest {
 protected:
  // PCSet, TSSet and the limit controls are made only when the main window lacks them. The test's
  // own controls always go under TSSet or the new TSSetTest tab, so they run through both the
  // common-tab rule and the search at any depth.
  void SetUp() override {
    SettingsPageTest::SetUp();
    QWidget* pcset = form_->Control<QWidget>(QStringLiteral("PCSet"));
    if (!pcset) {
      auto* tabs = new QTabWidget(form_->runPage());
      tabs->setObjectName(QStringLiteral("PCSet"));
      pcset = tabs;
    }
    QWidget* common = form_->Control<QWidget>(QStringLiteral("TSSet"));
    if (!common) common = AddTab(pcset, "TSSet");
    if (!form_->Control<QSpinBox>(QStringLiteral("SELimit"))) {
      auto* limit = new QSpinBox(common);
      limit->setObjectName(QStringLiteral("SELimit"));
      limit->setRange(1, 100);
      auto* time = new QSpinBox(common);
      time->setObjectName(QStringLiteral("SETaskTime"));
      time->setRange(1, 100);
      auto* timer = new QCheckBox(common);
      timer->setObjectName(QStringLiteral("CHBTimer"));
    }
    common_combo_ = new QComboBox(common);
    common_combo_->setObjectName(QStringLiteral("CBCommonTest"));
    common_combo_->addItems({QStringLiteral("a"), QStringLiteral("b")});

    QWidget* tab = AddTab(pcset, "TSSetTest");
    auto* group = new QGroupBox(tab);  // nested one level down
    combo_ = new QComboBox(group);
    combo_->setObjectName(QStringLiteral("CBTypeTest"));
    combo_->addItems({QStringLiteral("prvé"), QStringLiteral("druhé"), QStringLiteral("tretie")});
    check_ = new QCheckBox(group);
    check_->setObjectName(QStringLiteral("CHBTest"));
    spin_ = new QSpinBox(tab);
    spin_->setObjectName(QStringLiteral("SETest"));
    spin_->setRange(1, 20);
    list_ = new QListWidget(group);
    list_->setObjectName(QStringLiteral("CHLBTest"));
    for (const char* item : {"b", "d", "p"}) AddListItem(item, false);
  }

  // Adds a named page to PCSet, whether PCSet is a tab widget, a stacked widget or a plain widget.
  static QWidget* AddTab(QWidget* pcset, const char* name) {
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    if (auto* tabs = qobject_cast<QTabWidget*>(pcset)) {
      tabs->addTab(tab, QLatin1String(name));
    } else if (auto* stack = qobject_cast<QStackedWidget*>(pcset)) {
      stack->addWidget(tab);
    } else {
      tab->setParent(pcset);
    }
    return tab;
  }

  void AddListItem(const char* text, bool checked) {
    auto* item = new QListWidgetItem(QLatin1String(text), list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }

  // checks holds one character per list item, in order, and '1' means checked; it must be at least
  // as long as the list.
  void Set(int combo, bool check, int spin, const char* checks) {
    combo_->setCurrentIndex(combo);
    check_->setChecked(check);
    spin_->setValue(spin);
    for (int i = 0; i < list_->count(); ++i)
      list_->item(i)->setCheckState(checks[i] == '1' ? Qt::Checked : Qt::Unchecked);
  }

  // The inverse of the checks string in Set: one '1' or '0' per list item.
  QString Checks() const {
    QString s;
    for (int i = 0; i < list_->count(); ++i) s += list_->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
    return s;
  }

  // Both dialog handlers are registered before SBMenuLoginClick opens them: SBA answers the
  // question, then the user is picked by exact name in the login grid and logged in.
  void SwitchTo(const QString& user) {
    ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
    OnModal(QStringLiteral("TFLogin"), [user](QWidget* w) {
      auto* login = qobject_cast<TFLogin*>(w);
      const auto found = login->SGLogin()->findItems(user, Qt::MatchExactly);
      ASSERT_FALSE(found.isEmpty());
      login->SGLogin()->selectRow(found.first()->row());
      login->findChild<QAbstractButton*>(QStringLiteral("SBLogin"))->click();
    });
    form_->SBMenuLoginClick();
    ASSERT_EQ(form_->UserName(), user);
  }

  QComboBox* common_combo_ = nullptr;
  QComboBox* combo_ = nullptr;
  QCheckBox* check_ = nullptr;
  QSpinBox* spin_ = nullptr;
  QListWidget* list_ = nullptr;
};

TEST_F(UserSettingsTest, TwoUsersKeepTheirOwnSettings) {
  form_->store().AddUser(QStringLiteral("Anna"), 3);
  const QString first = form_->UserName();
  // Combo index 2, checked, spin 7 and checks "101" for the first user.
  Set(2, true, 7, "101");
  SwitchTo(QStringLiteral("Anna"));
  Set(0, false, 3, "010");
  SwitchTo(first);
  EXPECT_EQ(combo_->currentIndex(), 2);
  EXPECT_TRUE(check_->isChecked());
  EXPECT_EQ(spin_->value(), 7);
  EXPECT_EQ(Checks(), QStringLiteral("101"));

  // The common tab's controls are not per-user exercise settings.
  const int user = form_->UserId();
  // Controls on TSSet are never stored per user; the list is stored as its string of check states.
  EXPECT_TRUE(form_->store().GetUserSetting(user, QStringLiteral("CBCommonTest")).isEmpty());
  EXPECT_EQ(form_->store().GetUserSetting(user, QStringLiteral("CHLBTest")), QStringLiteral("101"));

  // A list that now has four items ignores Anna's three; a stored text that
  // is no longer an item leaves the combo box without a choice.
  AddListItem("t", true);
  // A stored text that is not an item of the combo box.
  form_->store().PutUserSetting(form_->store().GetUserId(QStringLiteral("Anna")), QStringLiteral("CBTypeTest"), 1,
                                QStringLiteral("štvrté"));
  SwitchTo(QStringLiteral("Anna"));
  EXPECT_EQ(Checks(), QStringLiteral("1011"));
  EXPECT_EQ(combo_->currentIndex(), -1);
  EXPECT_FALSE(check_->isChecked());
  // Values that still fit, the check state and the spin value, come back as Anna set them.
  EXPECT_EQ(spin_->value(), 3);
}

TEST_F(UserSettingsTest, LoadingRunsNoChangeHandler) {
  // Every value set after saving differs from the saved one, so any change signal during loading
  // would be counted.
  Set(1, true, 5, "110");
  page()->SaveUserSettings();
  Set(0, false, 1, "000");
  int changes = 0;
  QObject::connect(combo_, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
  QObject::connect(list_, &QListWidget::itemChanged, [&changes] { ++changes; });
  QObject::connect(spin_, &QSpinBox::valueChanged, [&changes] { ++changes; });
  page()->LoadUserSettings();
  // Zero means loading sets the controls without firing these change signals.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(combo_->currentIndex(), 1);
  EXPECT_EQ(Checks(), QStringLiteral("110"));
}

TEST_F(UserSettingsTest, ExerciseLimitsPerExercise) {
  auto* limit = Get<QSpinBox>("SELimit");
  auto* time = Get<QSpinBox>("SETaskTime");
  auto* timer = Get<QCheckBox>("CHBTimer");
  limit->setValue(4);
  time->setValue(6);
  timer->setChecked(true);
  // Limits are saved under exercise 6; exercise 7 has nothing stored, so loading it gives 10, 10
  // and unchecked.
  page()->SaveExerciseLimits(6);
  page()->LoadExerciseLimits(7);
  EXPECT_EQ(limit->value(), 10);
  EXPECT_EQ(time->value(), 10);
  EXPECT_FALSE(timer->isChecked());
  page()->LoadExerciseLimits(6);
  EXPECT_EQ(limit->value(), 4);
  EXPECT_EQ(time->value(), 6);
  EXPECT_TRUE(timer->isChecked());
  // The stored key is the control name followed by the exercise number.
  EXPECT_EQ(form_->store().GetUserSetting(form_->UserId(), QStringLiteral("CHBTimer6")), QStringLiteral("1"));
}

}  // namespace
}  // namespace mirvel
