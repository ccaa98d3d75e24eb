#pragma once

#include <QObject>

class QSocketNotifier;

namespace mirvel {

// The end of the session from outside: SIGTERM (a logout or a shutdown),
// SIGINT and SIGHUP. The signal handler only writes the signal's number into
// a socket pair, which is safe in a handler; the other end wakes the event
// loop, which emits Received.
//
// The database engine catches SIGTERM and SIGINT as well and would shut every
// connection down, leaving the program with dead handles. Installed before
// the first database is attached, these handlers run before the engine's
// (the engine chains to them), and a shutdown callback of the engine's client
// library refuses the engine's own shutdown: the program closes its databases
// itself, once the run and the settings are stored.
class SessionSignals final : public QObject {
  Q_OBJECT
 public:
  explicit SessionSignals(QObject* parent = nullptr);
  ~SessionSignals() override;

  // Installs the handlers and the engine's callback (once per process).
  // False when the socket pair or a handler cannot be set up.
  bool Install();

 Q_SIGNALS:
  // A session-ending signal arrived (0: the engine asked to shut down).
  void Received(int signal);

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mirvel
