/*
 * Reads commands from standard input without blocking the event loop and drives the main window
 * with them. A socket notifier on the input descriptor calls Read, which gathers bytes into
 * buffer_ and moves each complete line into pending_; RunPending then carries the queued lines out
 * one by one through Run. Run works only through the window's named controls and writes exactly
 * one answer line per command. busy_ is the shared guard: if a command spins a nested event loop
 * and more input arrives meanwhile, the nested Read only queues, and the outer RunPending loop
 * picks those lines up.
 */
#include "app/commandchannel.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSocketNotifier>
#include <QToolButton>
#include <cstdio>
#include <exception>

#include "app/mirvelapplication.h"
#include "app/tform1.h"
#include "store/store.h"

namespace mirvel {
namespace {

// The flush after every line lets a reader blocked on the pipe see each answer at once instead of
// when the stdio buffer fills.
void Answer(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

CommandChannel::CommandChannel(TForm1* form, QObject* parent) : QObject(parent), form_(form) {
  notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CommandChannel::Read);
}

void CommandChannel::Read() {
  char chunk[256];
  // One read of at most 256 bytes; 0 means the other end closed the pipe and a negative value is
  // an error, and both stop the notifier so it does not fire again and again on a dead descriptor.
  const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
  if (n <= 0) {
    notifier_->setEnabled(false);  // the other end has gone
    return;
  }
  buffer_.append(chunk, n);
  // Each pass takes one whole line off the front; bytes after the last newline stay buffered for
  // the next read. For example "state\nmod" queues "state" and keeps "mod".
  for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n')) {
    const QString line = QString::fromUtf8(buffer_.left(end)).trimmed();
    buffer_.remove(0, end + 1);
    // Blank or all-space lines are dropped and get no answer.
    if (!line.isEmpty()) pending_ << line;
  }
  RunPending();
}

void CommandChannel::RunPending() {
  // A command that waits (a run's first word) lets the next ones queue up.
  if (busy_) return;
  busy_ = true;
  while (!pending_.isEmpty()) Run(pending_.takeFirst());
  busy_ = false;
}

void CommandChannel::Run(const QString& command) {
  // After the end of the session nothing is carried out any more.
  if (form_->SessionEnded()) return;
  // Empty parts are skipped, so "exercise  3" still gives exactly two words.
  const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const QString verb = words.value(0);
  try {
    if (verb == QLatin1String("exercise") && words.size() == 2) {
      // The menu entry is found by its object name "SubMenu" followed by the given number; a
      // missing or disabled entry is answered as failed and nothing is triggered.
      QAction* entry = FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu") + words[1]);
      if (!entry || !entry->isEnabled()) {
        Answer(QStringLiteral("failed ") + command);
        return;
      }
      entry->trigger();
    } else if (verb == QLatin1String("start")) {
      auto* button = form_->Control<QToolButton>(QStringLiteral("SBStartStop1"));
      if (!button) {
        Answer(QStringLiteral("failed ") + command);
        return;
      }
      button->click();
    } else if (verb == QLatin1String("state")) {
      auto* count = form_->Control<QLabel>(QStringLiteral("LGCount"));
      Answer(QStringLiteral("ok state %1 %2")
                 .arg(form_->Running() ? QStringLiteral("running") : QStringLiteral("idle"),
                      count ? count->text() : QStringLiteral("-")));
      return;
    } else if (verb == QLatin1String("modal")) {
      QWidget* modal = QApplication::activeModalWidget();
      Answer(QStringLiteral("ok modal ") + (modal ? modal->objectName() : QStringLiteral("-")));
      return;
    } else {
      Answer(QStringLiteral("unknown ") + command);
      return;
    }
  } catch (const DbError& e) {
    MirvelApplication::ReportFailure(e.text());
    Answer(QStringLiteral("failed ") + command);
    return;
  } catch (const std::exception& e) {
    MirvelApplication::ReportFailure(QString::fromLocal8Bit(e.what()));
    Answer(QStringLiteral("failed ") + command);
    return;
  }
  // Only exercise and start get here; every other branch has already answered and returned.
  Answer(QStringLiteral("ok ") + command);
}

}  // namespace mirvel
