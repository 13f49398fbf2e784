#include "controls/progress_bar.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace halvo {

namespace {

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

constexpr QRgb kFrame = 0xFFFFFF00;
constexpr QRgb kRest = 0xFFC0C0C0;
constexpr QRgb kBackground = 0xFF1B1C1F;
constexpr QRgb kCaption = 0xFFFFFFFF;
constexpr int kCaptionLeftOfMiddle = 20;
constexpr int kCaptionTop = 3;

}  // namespace

CProgressBar::CProgressBar(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CProgressBar::SetValue(int value) {
  value_ = std::min(value, maxValue_);
  update();
}

void CProgressBar::SetMaxValue(int maxValue) {
  maxValue_ = std::max(1, maxValue);
  update();
}

QString CProgressBar::Text() const {
  if (showContent_) return tr("Saving, -- %1%").arg(value_ * 100 / maxValue_);
  return tr("Data synchronization under process. Please wait…");
}

void CProgressBar::Paint(QPainter& painter) const {
  const int w = width();
  const int h = height();
  painter.fillRect(QRect(0, 0, w, h), QColor::fromRgb(kBackground));
  if (w < 1 || h < 1) return;
  const QColor frame = QColor::fromRgb(kFrame);
  painter.fillRect(QRect(0, 0, w, 1), frame);
  painter.fillRect(QRect(0, 0, 1, h), frame);
  painter.fillRect(QRect(w - 1, 0, 1, h), frame);
  painter.fillRect(QRect(0, h - 1, w, 1), frame);

  // Columns 1.. shade from red to blue over the bar's inner width; the last shaded column is
  // painted over by the grey rest, so a partly filled bar ends one column short of its width.
  const int filled = RoundHalfEven(static_cast<double>(w) * value_ / maxValue_);
  const int span = w - 3;
  if (span > 0) {
    for (int i = 0; i <= filled - 3 && i < span + 1; ++i) {
      const int red = RoundHalfEven(255 + i * (0.0 - 255) / span);
      const int blue = RoundHalfEven(0 + i * (255.0 - 0) / span);
      painter.fillRect(QRect(1 + i, 1, 1, h - 2), QColor(red, 0, blue));
    }
    for (int i = std::max(filled - 3, 0); i <= w - 4; ++i) {
      painter.fillRect(QRect(1 + i, 1, 1, h - 2), QColor::fromRgb(kRest));
    }
  }

  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(kCaption));
  const QRect caption(w / 2 - kCaptionLeftOfMiddle, kCaptionTop, w, h - kCaptionTop);
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text());
}

QImage CProgressBar::Render() const {
  if (size().isEmpty()) return {};
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  Paint(painter);
  return image;
}

void CProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

}  // namespace halvo
