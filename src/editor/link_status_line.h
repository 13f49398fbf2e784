#pragma once

// LinkStatusLine: the link's health in one small line on the main window's title strip: the
// state, the median round trip, and the warning colour while retries or dropped frames are
// less than a minute old. Hovering it shows every counter. It reads the link's monitor twice a
// second and repaints only when what it shows changed; clicks go through to the strip (which
// moves the window).
//
// It is also what notices a trace file that stopped (a full disk): the hover says why, and the
// reason goes to stderr once, as a warning, without a box that would hold up the link.

#include <QTimer>
#include <QWidget>
#include <chrono>

namespace halvo {

class LinkMonitor;

class LinkStatusLine : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRefreshMs = 500;
  static constexpr std::chrono::minutes kWarningWindow{1};

  explicit LinkStatusLine(QWidget* parent = nullptr);

  // nullptr: no link attached (the line shows "no link").
  void SetMonitor(const LinkMonitor* monitor);
  // The refresh timer's handler.
  void Refresh();

  QString Text() const { return text_; }
  bool Warning() const { return warning_; }
  QString ToolTipText() const;
  QTimer& RefreshTimer() { return refreshTimer_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class Lamp { Off, Green, Amber, Red };

  const LinkMonitor* monitor_ = nullptr;
  QTimer refreshTimer_;
  QString text_;
  bool warning_ = false;
  Lamp lamp_ = Lamp::Off;
  bool traceStopTold_ = false;
};

}  // namespace halvo
