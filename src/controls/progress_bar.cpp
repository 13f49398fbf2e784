#include "controls/progress_bar.h"

#include <QPainter>

namespace halvo {

CProgressBar::CProgressBar(QWidget* parent) : QWidget(parent) {}

void CProgressBar::SetValue(int value) {
  value_ = std::min(value, maxValue_);
  update();
}

void CProgressBar::SetMaxValue(int maxValue) {
  maxValue_ = std::max(1, maxValue);
  update();
}

QString CProgressBar::Text() const {
  if (showContent_) return QStringLiteral("Saving, -- %1%").arg(value_ * 100 / maxValue_);
  return QStringLiteral("Data synchronization under process. Please wait\u2026");
}

QImage CProgressBar::Render() const { return {}; }

void CProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Render());
}

}  // namespace halvo
