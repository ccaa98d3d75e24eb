#pragma once

#include <QProgressBar>

namespace mirvel {

// A vertical gauge filled from the bottom with its value written across it,
// readable at any width (a plain vertical progress bar turns or clips it).
class VerticalGauge final : public QProgressBar {
  Q_OBJECT
 public:
  explicit VerticalGauge(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace mirvel
