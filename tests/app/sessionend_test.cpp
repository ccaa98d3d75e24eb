// Process tests on the real program: the end of the session from outside (a
// logout's SIGTERM, Ctrl+C's SIGINT, a closed terminal's SIGHUP), what killed
// processes leave in the lock folder, and a full disk before the start and
// while the program runs. The program is driven through its command channel
// (MIRVEL_COMMANDS) and keeps the engine's lock files where a school computer
// keeps them: in the data folder's .fblock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <string>

#include "store/resultstore.h"
#include "store/store.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

const char kFullDiskAtStart[] = "Na disku s údajmi programu nie je dosť voľného miesta.";
const char kFullDiskLater[] = "Na disku s údajmi programu nie je voľné miesto";

// The real program on a data folder, its answers read line by line.
class Program {
 public:
  explicit Program(const QString& data_folder, bool quit_after_start = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("MIRVEL_LOCK_DIR"));  // the data folder's own .fblock
    env.insert(QStringLiteral("MIRVEL_DATA_DIR"), data_folder);
    env.insert(QStringLiteral("MIRVEL_COMMANDS"), QStringLiteral("1"));
    if (quit_after_start) env.insert(QStringLiteral("MIRVEL_QUIT_AFTER_START"), QStringLiteral("1"));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(data_folder);
    process_.start(qEnvironmentVariable("MIRVEL_BINARY"), {});
    started_ = process_.waitForStarted(10000);
  }

  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  bool started() const { return started_; }
  qint64 pid() const { return process_.processId(); }

  // Sends a command and returns its answer line ("ok ...", "failed ...");
  // empty when none came in time.
  std::string Send(const QString& command, int patience_ms = 30000) {
    process_.write((command + QLatin1Char('\n')).toUtf8());
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      while (process_.canReadLine()) {
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        for (const char* kind : {"ok ", "failed ", "unknown "}) {
          const QString answer = QLatin1String(kind) + command;
          if (line == answer || line.startsWith(answer + QLatin1Char(' '))) return line.toStdString();
        }
      }
      const qint64 left = patience_ms - clock.elapsed();
      if (left <= 0 || process_.state() == QProcess::NotRunning) return std::string();
      process_.waitForReadyRead(static_cast<int>(std::min<qint64>(left, 200)));
    }
  }

  // Sends `command` until its answer is `answer`.
  bool SendUntil(const QString& command, const std::string& answer, int patience_ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < patience_ms) {
      if (Send(command, patience_ms) == answer) return true;
      QThread::msleep(50);
    }
    return false;
  }

  // Milliseconds from the signal to the end of the process; -1 when it did
  // not end within patience_ms.
  qint64 Signal(int signal, int patience_ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(pid()), signal);
    if (!process_.waitForFinished(patience_ms)) return -1;
    return clock.elapsed();
  }

  bool WaitForEnd(int patience_ms = 20000) { return process_.waitForFinished(patience_ms); }
  bool EndedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
  int ExitCode() const { return process_.exitCode(); }
  QString Errors() {
    errors_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errors_;
  }

 private:
  QProcess process_;
  QString errors_;
  bool started_ = false;
};

// Puts the settings a test needs into config.fdb before the program starts
// (the engine lets one process at a time open a file).
void Prepare(const test::TempDataFolder& folder, bool automatic_login) {
  Store store;
  ASSERT_TRUE(test::OpenStore(folder, store));
  if (automatic_login) store.PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
}

QByteArray Digest(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&f);
  return hash.result();
}

QStringList TraceFiles(const QString& data_folder) {
  return QDir(data_folder + QStringLiteral(".fblock")).entryList({QStringLiteral("fb_trace_*")}, QDir::Files);
}

QStringList CoreFiles(const QString& data_folder) {
  return QDir(data_folder).entryList({QStringLiteral("core*")}, QDir::Files);
}

TEST(SessionEndTest, ASignalEndsTheSessionAsTheCloseRequestDoesWithinTwoSeconds) {
  enum class Where { kRun, kLoginWindow };
  struct Case {
    const char* label;
    int signal;
    Where where;
  };
  const Case cases[] = {
      {"SIGTERM during a run", SIGTERM, Where::kRun},
      {"SIGINT during a run", SIGINT, Where::kRun},
      {"SIGHUP during a run", SIGHUP, Where::kRun},
      {"SIGTERM at the login window", SIGTERM, Where::kLoginWindow},
      {"SIGINT at the login window", SIGINT, Where::kLoginWindow},
      {"SIGHUP at the login window", SIGHUP, Where::kLoginWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDataFolder folder(true, test::TempDataFolder::Content::kAsBuilt);
    Prepare(folder, c.where == Where::kRun);
    Program program(folder.path());
    ASSERT_TRUE(program.started());
    if (c.where == Where::kRun) {
      ASSERT_EQ(program.Send(QStringLiteral("exercise 1")), "ok exercise 1");
      // Answered once the first task is on screen and its word was spoken.
      ASSERT_EQ(program.Send(QStringLiteral("start")), "ok start") << program.Errors().toStdString();
      ASSERT_EQ(program.Send(QStringLiteral("state")), "ok state running 1/10");
    } else {
      ASSERT_TRUE(program.SendUntil(QStringLiteral("modal"), "ok modal TFLogin"));
    }
    const qint64 ms = program.Signal(c.signal);
    ASSERT_GE(ms, 0) << "the program did not end";
    EXPECT_LE(ms, 2000);
    EXPECT_TRUE(program.EndedNormally());
    EXPECT_EQ(program.ExitCode(), 0) << program.Errors().toStdString();
    EXPECT_TRUE(TraceFiles(folder.path()).isEmpty()) << TraceFiles(folder.path()).join(QLatin1Char(' ')).toStdString();

    Store store;
    ASSERT_TRUE(test::OpenStore(folder, store));
    // The program-wide settings were saved (only automatic login was stored before).
    EXPECT_EQ(store.GetSetting(QStringLiteral("CBProcess")).toStdString(), "bez zdržania");
    if (c.where == Where::kRun) {
      ASSERT_EQ(ResultStore(store).CountResults(), 1);
      EXPECT_EQ(store.SelectInt(store.ZQS(), QStringLiteral("SELECT correct FROM results"), QStringLiteral("correct")),
                0);
      EXPECT_EQ(store.SelectText(store.ZQS(), QStringLiteral("SELECT exam FROM results"), QStringLiteral("exam"))
                    .toStdString(),
                "Dopĺňanie jedného písmena");
      // The user's settings of the chosen exercise were saved.
      EXPECT_EQ(store.GetUserSetting(1, QStringLiteral("SELimit1")).toStdString(), "10");
    } else {
      EXPECT_EQ(ResultStore(store).CountResults(), 0);
    }
  }
}

TEST(SessionEndTest, TraceFilesOfKilledProcessesGoAtTheNextStartUnlessAnotherProgramRuns) {
  struct Case {
    const char* label;
    bool another_program;  // another Mirvel process uses the lock folder
  };
  for (const Case& c : {Case{"alone", false}, Case{"beside another program", true}}) {
    SCOPED_TRACE(c.label);
    test::TempDataFolder folder(true, test::TempDataFolder::Content::kAsBuilt);
    Prepare(folder, true);
    {
      Program killed(folder.path());
      ASSERT_EQ(killed.Send(QStringLiteral("state")), "ok state idle 0/0");
      ASSERT_GE(killed.Signal(SIGKILL), 0);
    }
    const QStringList left = TraceFiles(folder.path());
    ASSERT_FALSE(left.isEmpty());

    int guard = -1;
    if (c.another_program) {
      guard = ::open(QFile::encodeName(folder.File(QStringLiteral(".fblock/mirvel.lock"))).constData(), O_RDONLY);
      ASSERT_GE(guard, 0);
      ASSERT_EQ(::flock(guard, LOCK_SH), 0);
    }
    Program next(folder.path(), true);
    ASSERT_TRUE(next.WaitForEnd());
    EXPECT_EQ(next.ExitCode(), 0) << next.Errors().toStdString();
    if (guard >= 0) ::close(guard);
    const QStringList now = TraceFiles(folder.path());
    for (const QString& name : left) EXPECT_EQ(now.contains(name), c.another_program) << name.toStdString();
  }
}

// A tmpfs of the given size, mounted for the life of the object (root, or a
// user allowed to mount, only).
class SmallFilesystem {
 public:
  explicit SmallFilesystem(qint64 bytes) {
    if (!dir_.isValid()) return;
    mounted_ = Run(QStringLiteral("mount"),
                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("size=%1k").arg(bytes / 1024), QStringLiteral("mirvel-test"), dir_.path()});
  }
  ~SmallFilesystem() {
    if (mounted_ && !Run(QStringLiteral("umount"), {dir_.path()}))
      Run(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
  }

  bool mounted() const { return mounted_; }
  QString path() const { return dir_.path() + QLatin1Char('/'); }

  // Fills the filesystem up, then gives back `leave` bytes.
  bool Fill(qint64 leave) {
    const QByteArray chunk(64 * 1024, 'x');
    const QString fill = path() + QStringLiteral("fill");
    const int fd = ::open(QFile::encodeName(fill).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    while (::write(fd, chunk.constData(), chunk.size()) > 0) {
    }
    // The last pages, smaller than a chunk.
    while (::write(fd, chunk.constData(), 4096) > 0) {
    }
    ::close(fd);
    if (leave > 0) {
      const qint64 size = QFileInfo(fill).size();
      if (!QFile::resize(fill, std::max<qint64>(0, size - leave))) return false;
    }
    return true;
  }
  void Free() { QFile::remove(path() + QStringLiteral("fill")); }

 private:
  static bool Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  QTemporaryDir dir_;
  bool mounted_ = false;
};

// A data folder on its own small filesystem: the databases as built, with
// automatic login and one run stored before; the engine's lock folder beside
// them once the program runs.
struct SmallDataFolder {
  explicit SmallDataFolder(qint64 room) : fs(Store::kNeededSpace + 9 * 1024 * 1024 + room) {
    if (!fs.mounted()) return;
    for (const char* name : {"config.fdb", "data.fdb"})
      if (!QFile::copy(template_folder.File(QLatin1String(name)), fs.path() + QLatin1String(name))) return;
    Store store;
    QString reason;
    if (!Store::PrepareLockDirectory(fs.path(), &reason) || !store.Open(fs.path(), &reason)) return;
    store.PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    ResultStore(store).StoreResult(QStringLiteral("Kamarát"), 1, test::FinishedRun(U("Skôr uložené"), 9));
    ok = true;
  }
  test::TempDataFolder template_folder{true, test::TempDataFolder::Content::kAsBuilt};
  SmallFilesystem fs;
  bool ok = false;
};

TEST(FullDiskTest, AFullDiskBeforeTheStartGivesItsMessageAndChangesNothing) {
  struct Case {
    const char* label;
    qint64 left;
  };
  for (const Case& c : {Case{"full", 0}, Case{"1 MiB left", 1024 * 1024}, Case{"7 MiB left", 7 * 1024 * 1024}}) {
    SCOPED_TRACE(c.label);
    SmallDataFolder data(0);
    if (!data.fs.mounted()) GTEST_SKIP() << "a small filesystem cannot be mounted here (not root)";
    ASSERT_TRUE(data.ok);
    const QByteArray config = Digest(data.fs.path() + QStringLiteral("config.fdb"));
    const QByteArray content = Digest(data.fs.path() + QStringLiteral("data.fdb"));
    ASSERT_TRUE(data.fs.Fill(c.left));

    Program program(data.fs.path(), true);
    ASSERT_TRUE(program.WaitForEnd());
    EXPECT_TRUE(program.EndedNormally());  // no signal, no core
    EXPECT_EQ(program.ExitCode(), 1);
    EXPECT_TRUE(program.Errors().contains(U(kFullDiskAtStart))) << program.Errors().toStdString();
    EXPECT_TRUE(CoreFiles(data.fs.path()).isEmpty());
    EXPECT_EQ(Digest(data.fs.path() + QStringLiteral("config.fdb")), config);
    EXPECT_EQ(Digest(data.fs.path() + QStringLiteral("data.fdb")), content);
  }
}

TEST(FullDiskTest, ADiskThatFillsWhileTheProgramRunsAbandonsTheActionOnly) {
  SmallDataFolder data(16 * 1024 * 1024);
  if (!data.fs.mounted()) GTEST_SKIP() << "a small filesystem cannot be mounted here (not root)";
  ASSERT_TRUE(data.ok);
  const QByteArray content = Digest(data.fs.path() + QStringLiteral("data.fdb"));

  Program program(data.fs.path());
  ASSERT_EQ(program.Send(QStringLiteral("exercise 1")), "ok exercise 1");
  ASSERT_TRUE(data.fs.Fill(0));
  // Choosing exercises reads data.fdb with new statements: the engine's lock
  // table takes pages it had not touched before.
  // (Each choice stores the previous exercise's limits: that may be abandoned
  // for want of room, with the message.)
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 1}) {
    const QString command = QStringLiteral("exercise %1").arg(n);
    const std::string answer = program.Send(command);
    if (answer == "failed " + command.toStdString()) {
      EXPECT_TRUE(program.Errors().contains(U(kFullDiskLater))) << program.Errors().toStdString();
    } else {
      ASSERT_EQ(answer, "ok " + command.toStdString()) << program.Errors().toStdString();
    }
  }
  // A run needs room for its first word's recording: abandoned, with the message.
  EXPECT_EQ(program.Send(QStringLiteral("start")), "failed start");
  EXPECT_TRUE(program.Errors().contains(U(kFullDiskLater))) << program.Errors().toStdString();
  EXPECT_EQ(program.Send(QStringLiteral("state")), "ok state idle 0/0");
  const qint64 ms = program.Signal(SIGTERM);
  ASSERT_GE(ms, 0);
  EXPECT_LE(ms, 2000);
  EXPECT_TRUE(program.EndedNormally());
  EXPECT_EQ(program.ExitCode(), 0);
  EXPECT_TRUE(CoreFiles(data.fs.path()).isEmpty());

  data.fs.Free();
  EXPECT_EQ(Digest(data.fs.path() + QStringLiteral("data.fdb")), content);
  Store store;
  QString reason;
  ASSERT_TRUE(store.Open(data.fs.path(), &reason)) << reason.toStdString();
  EXPECT_EQ(
      store.SelectInt(store.ZQS(), U("SELECT good FROM results WHERE exam = 'Skôr uložené'"), QStringLiteral("good")),
      9);
  EXPECT_EQ(store.GetHighestUserId(), 1);
}

}  // namespace
}  // namespace mirvel
