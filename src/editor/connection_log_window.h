#pragma once

// The connection log window (Device → "Connection log…"): the link's traffic, decoded, live. It
// shows the events the link's monitor keeps (the newest 10,000), takes the new ones at most ten
// times a second while it is shown, and offers pause, clear, copy, save and a filter that hides
// sync bytes and identification traffic. Modeless; closing it only hides it.
//
// The list is a view on the monitor's ring: only the rows on screen are turned into text, so a
// busy link costs the window a few rows per update, not its whole traffic. Pausing keeps the
// text of the rows shown then, as the ring moves on underneath.
//
// Copy and Save take every kept event the filter lets through, also those that came while the
// view was paused. Clear empties the kept events too, so a copy or a file starts after it.

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QCache>
#include <QStaticText>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>

class QCheckBox;
class QListView;
class QPushButton;

namespace halvo {

class LinkMonitor;
class Prompts;

// The kept events as rows, oldest first, filtered.
class LinkLogModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit LinkLogModel(const LinkMonitor& monitor, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Takes the events that came and lets go of those the ring dropped.
  void Refresh();
  void SetHideChatter(bool hide);
  // Frozen, the rows keep their text; Refresh waits until thawed.
  void SetFrozen(bool frozen);
  QString RowText(int row) const;
  // The event's sequence number: a row's text never changes, so a painter may keep it.
  static constexpr int kSequenceRole = Qt::UserRole;

 private:
  const LinkMonitor& monitor_;
  std::deque<std::uint64_t> rows_;  // sequence numbers of the events shown
  std::uint64_t seen_ = 0;          // the next sequence number to look at
  bool hideChatter_ = false;
  bool frozen_ = false;
  QStringList frozenText_;
};

// Draws a row from text laid out once: a live log scrolls every row past the eye, and laying
// out the same text again at every scroll step is most of what its drawing would cost.
class LinkLogRowPainter : public QAbstractItemDelegate {
 public:
  static constexpr int kCachedRows = 256;
  using QAbstractItemDelegate::QAbstractItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  mutable QCache<quint64, QStaticText> rows_{kCachedRows};
};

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

  // The rows' text, one line each.
  QString ShownText() const;
  QListView* View() const { return view_; }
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
  LinkMonitor& monitor_;
  Prompts& prompts_;
  LinkLogModel model_;
  LinkLogRowPainter rowPainter_;
  QListView* view_ = nullptr;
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
