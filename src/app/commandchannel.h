#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class QSocketNotifier;

namespace mirvel {

class TForm1;

// Commands on standard input, for process tests and smoke checks of the real
// program (MIRVEL_COMMANDS=1). One command a line; each gets one answer line
// on standard output once it has been carried out:
//
//   exercise N   chooses exercise N from the exercise menu   "ok exercise N"
//   start        presses the start/stop button               "ok start"
//   state        whether a run is in progress, its task count "ok state running 3/10" ("ok state idle 0/0")
//   modal        names the active modal window               "ok modal TFLogin" ("ok modal -")
//
// A command abandoned by a failure is answered "failed <command>" after the
// standard handling of the failure (the error box, the page put in order).
class CommandChannel final : public QObject {
  Q_OBJECT
 public:
  CommandChannel(TForm1* form, QObject* parent = nullptr);

 private:
  void Read();
  void RunPending();
  void Run(const QString& command);

  TForm1* form_;
  QSocketNotifier* notifier_ = nullptr;
  QByteArray buffer_;
  QStringList pending_;
  bool busy_ = false;
};

}  // namespace mirvel
