#pragma once

// The connection log window (Device → "Connection log…"): the link's traffic, decoded, live. It
// shows the events the link's monitor keeps (the newest 10,000), adds the new ones at most ten
// times a second while it is shown, and offers pause, clear, copy, save and a filter that hides
// sync bytes and identification traffic. Modeless; closing it only hides it.
//
// Copy and Save take every kept event the filter lets through, also those that came while the
// view was paused. Clear empties the kept events too, so a copy or a file starts after it.

#include <QTimer>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace halvo {

class LinkMonitor;
class Prompts;

class ConnectionLogWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kViewUpdateMs = 100;
  static inline const QString kTitle = QStringLiteral("Connection log");

  ConnectionLogWindow(LinkMonitor& monitor, Prompts& prompts, QWidget* parent = nullptr);

  // The view timer's handler: adds what came since the last look (nothing while paused).
  void UpdateView();
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void SetHideChatter(bool hide);
  bool HideChatter() const { return hideChatter_; }
  void ClearLog();
  void CopyLog();
  // Asks for a file and writes the log into it atomically.
  void SaveLog();

  QString ShownText() const;
  QPlainTextEdit* View() const { return view_; }
  QPushButton* PauseButton() const { return pauseButton_; }
  QPushButton* ClearButton() const { return clearButton_; }
  QPushButton* CopyButton() const { return copyButton_; }
  QPushButton* SaveButton() const { return saveButton_; }
  QCheckBox* FilterBox() const { return filterBox_; }
  QTimer& ViewTimer() { return viewTimer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Rebuild();
  void AppendNew();
  void ShowCount();

  LinkMonitor& monitor_;
  Prompts& prompts_;
  QPlainTextEdit* view_ = nullptr;
  QPushButton* pauseButton_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QCheckBox* filterBox_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QTimer viewTimer_;
  bool paused_ = false;
  bool hideChatter_ = false;
  // Sequence number of the first event not yet in the view.
  std::uint64_t shownUpTo_ = 0;
};

}  // namespace halvo
