#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace halvo {

// C_ProgressBar: the transfer progress bar (bulk transfers, saving before exit). A yellow frame,
// columns shading from red to blue up to the filled width, light grey for the rest, and a bold
// caption: "Saving, -- N%" with ShowContent, else the synchronisation notice.
class CProgressBar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(bool ShowContent READ ShowContent WRITE SetShowContent)

 public:
  explicit CProgressBar(QWidget* parent = nullptr);

  int Value() const { return value_; }
  // A value above MaxValue is stored as MaxValue; redraws.
  void SetValue(int value);
  int MaxValue() const { return maxValue_; }
  // Redraws. A value below 1 is stored as 1: the fill width divides by it.
  void SetMaxValue(int maxValue);
  bool ShowContent() const { return showContent_; }
  // Stored only; takes effect at the next redraw.
  void SetShowContent(bool showContent) { showContent_ = showContent; }

  // The caption the bar prints now.
  QString Text() const;
  // Paints the bar at the widget's size (logical pixels) with `painter`.
  void Paint(QPainter& painter) const;
  // The bar's picture at its current size, as paintEvent shows it.
  QImage Render() const;

  QSize sizeHint() const override { return {400, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value_ = 0;
  int maxValue_ = 100;
  bool showContent_ = false;
};

}  // namespace halvo
