#pragma once

// The connection log window (Device → "Connection log…"): the link's traffic, decoded, live. It
// shows the events the link's monitor keeps (the newest 10,000), takes the new ones five times a
// second while it is shown, and offers pause, clear, copy, save and a filter that hides
// sync bytes and identification traffic. Modeless; closing it only hides it.
//
// The list is a view on the monitor's ring: only the rows on screen are turned into text, so a
// busy link costs the window a few rows per update, not its whole traffic. Pausing keeps a copy
// of the events kept then (not their text: that is still made only for the rows on screen), as
// the ring moves on underneath; the filter then picks from that copy.
//
// Copy and Save take every kept event the filter lets through, also those that came while the
// view was paused. Clear empties the kept events too, so a copy or a file starts after it.

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <vector>

#include "link/link_monitor.h"

class QCheckBox;
class QPushButton;

namespace halvo {

class Prompts;

// The kept events as rows, oldest first, filtered.
class LinkLogRows {
 public:
  explicit LinkLogRows(const LinkMonitor& monitor) : monitor_(monitor) {}
  int Count() const { return static_cast<int>(rows_.size()); }
  // Empty for a row whose event the ring dropped since the last Refresh: its slot holds a
  // newer event by now.
  QString Text(int row) const;
  std::uint64_t Sequence(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // Takes the events that came and lets go of those the ring dropped; true when rows changed.
  bool Refresh();
  void SetHideChatter(bool hide);
  // Frozen, the rows show the events kept when it froze; Refresh waits until thawed.
  void SetFrozen(bool frozen);

 private:
  // The event of a sequence number; nullptr when it is no longer kept.
  const LinkEvent* Event(std::uint64_t sequence) const;
  void Rebuild();

  const LinkMonitor& monitor_;
  std::deque<std::uint64_t> rows_;  // sequence numbers of the events shown
  std::uint64_t seen_ = 0;          // the next sequence number to look at
  bool hideChatter_ = false;
  bool frozen_ = false;
  // While frozen: the events kept when it froze, the first with sequence number frozenFirst_.
  std::vector<LinkEvent> frozenEvents_;
  std::uint64_t frozenFirst_ = 0;
};

// Paints the rows on screen and nothing else: placing all 10,000 rows at every update, as an
// item view does, would cost the link its pace.
class LinkLogView : public QAbstractScrollArea {
 public:
  static constexpr int kRowChars = 140;  // the longest lines: block summaries

  LinkLogView(const LinkLogRows& rows, QWidget* parent = nullptr);
  // After the rows changed: new scroll range; a view at the end stays at the end.
  void RowsChanged();
  int RowHeight() const { return rowHeight_; }
  int FirstVisibleRow() const { return verticalScrollBar()->value(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateRanges();

  const LinkLogRows& rows_;
  int rowHeight_ = 0;
  int charWidth_ = 0;
};

class ConnectionLogWindow : public QWidget {
  Q_OBJECT

 public:
  // Five updates a second read as live; at ten, painting the rows cost a burst of writes at the
  // link's full pace about 3 % of its speed (bench/editor/link_log_bench.cpp), at five none
  // that could be told from noise.
  static constexpr int kViewUpdateMs = 200;
  static inline const QString kTitle = QStringLiteral(QT_TR_NOOP("Connection log"));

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

  // The rows' text, one line each.
  QString ShownText() const;
  LinkLogView* View() const { return view_; }
  QPushButton* PauseButton() const { return pauseButton_; }
  QPushButton* ClearButton() const { return clearButton_; }
  QPushButton* CopyButton() const { return copyButton_; }
  QPushButton* SaveButton() const { return saveButton_; }
  QCheckBox* FilterBox() const { return filterBox_; }
  QTimer& ViewTimer() { return viewTimer_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void RetranslateUi();

  LinkMonitor& monitor_;
  Prompts& prompts_;
  LinkLogRows rows_;
  LinkLogView* view_ = nullptr;
  QPushButton* pauseButton_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QCheckBox* filterBox_ = nullptr;
  QTimer viewTimer_;
  bool paused_ = false;
  bool hideChatter_ = false;
};

}  // namespace halvo
