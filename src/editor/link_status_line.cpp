#include "editor/link_status_line.h"

#include <QDateTime>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "controls/skin_palette.h"
#include "controls/ui_fonts.h"
#include "link/link_monitor.h"
#include "link/link_text.h"

namespace halvo {

namespace {

QString Ms(double ms) { return QString::number(ms, 'f', 1) + QStringLiteral(" ms"); }

}  // namespace

LinkStatusLine::LinkStatusLine(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("linkStatus"));
  refreshTimer_.setInterval(kRefreshMs);
  connect(&refreshTimer_, &QTimer::timeout, this, &LinkStatusLine::Refresh);
  refreshTimer_.start();
  Refresh();
}

void LinkStatusLine::SetMonitor(const LinkMonitor* monitor) {
  monitor_ = monitor;
  traceStopTold_ = false;
  Refresh();
}

void LinkStatusLine::Refresh() {
  QString text = tr("no link");
  Lamp lamp = Lamp::Off;
  bool warning = false;
  if (monitor_ != nullptr) {
    const LinkHealthState state = monitor_->State().value_or(LinkHealthState::Searching);
    switch (state) {
      case LinkHealthState::Online: {
        text = tr("online");
        const RoundTripStats rtt = monitor_->RoundTrip();
        if (rtt.samples > 0) text += QStringLiteral(" · ") + Ms(rtt.medianMs);
        lamp = Lamp::Green;
        break;
      }
      case LinkHealthState::Lost:
        text = tr("lost · searching");
        lamp = Lamp::Red;
        break;
      case LinkHealthState::AccessDenied:
        text = tr("no access to the processor");
        lamp = Lamp::Red;
        break;
      case LinkHealthState::Held:
        // Who holds it and how to stop it; the search goes on and connects once it stopped.
        text = monitor_->StateNote().isEmpty() ? LinkStateText(state) : monitor_->StateNote();
        lamp = Lamp::Amber;
        break;
      case LinkHealthState::Searching:
      case LinkHealthState::OfflineMode:
        text = LinkStateText(state);
        break;
    }
    const LinkTrouble trouble = monitor_->TroubleWithin(kWarningWindow);
    if (trouble.Any()) {
      warning = true;
      text += QStringLiteral(" · ");
      // Short: the line shares the strip with the mode display; the tooltip has the counts.
      text += trouble.retries && trouble.droppedFrames ? tr("retries, drops")
              : trouble.retries                        ? tr("retries")
                                                       : tr("drops");
      if (lamp == Lamp::Green) lamp = Lamp::Amber;
    }
    if (!traceStopTold_ && !monitor_->TraceError().isEmpty()) {
      traceStopTold_ = true;
      qWarning("%s", qUtf8Printable(monitor_->TraceError()));
    }
  }
  if (text == text_ && warning == warning_ && lamp == lamp_) return;
  text_ = text;
  warning_ = warning;
  lamp_ = lamp;
  update();
}

QString LinkStatusLine::ToolTipText() const {
  if (monitor_ == nullptr) return text_;
  const LinkCounters& c = monitor_->Counters();
  const RoundTripStats rtt = monitor_->RoundTrip();
  QStringList lines;
  // The line is short on the strip: the whole notice leads the tooltip.
  if (monitor_->State() == LinkHealthState::Held && !monitor_->StateNote().isEmpty()) {
    lines << monitor_->StateNote();
  }
  lines << tr("Requests sent: %1, replies received: %2").arg(c.requestsSent).arg(c.repliesReceived);
  lines << tr("Retries: %1, time-outs: %2, failed requests: %3")
               .arg(c.retries)
               .arg(c.timeouts)
               .arg(c.failedRequests);
  lines
      << tr("Dropped frames: %1 bad checksum, %2 bad length").arg(c.badChecksums).arg(c.badLengths);
  lines << tr("Sync bytes: %1 sent, %2 received").arg(c.syncSent).arg(c.syncReceived);
  if (rtt.samples > 0) {
    lines << tr("Round trip: last %1, median %2, 95%: %3 (newest %4)")
                 .arg(Ms(rtt.lastMs), Ms(rtt.medianMs), Ms(rtt.p95Ms))
                 .arg(rtt.samples);
  } else {
    lines << tr("Round trip: none yet");
  }
  if (const auto error = monitor_->LastError()) {
    const LinkLogLine line = monitor_->Formatter()->Describe(*error, monitor_->LocalTimeMs(*error));
    lines << tr("Last error: %1 %2 %3").arg(line.time, line.command, line.detail);
  } else {
    lines << tr("Last error: none");
  }
  if (!monitor_->TraceError().isEmpty()) lines << monitor_->TraceError();
  return lines.join(u'\n');
}

bool LinkStatusLine::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    text_.clear();
    Refresh();
  } else if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipText(), this);
    return true;
  }
  return QWidget::event(event);
}

void LinkStatusLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int lampSize = 8;
  const QRectF lampRect(1, (height() - lampSize) / 2.0, lampSize, lampSize);
  QColor lampColour = QColor::fromRgb(skin::kLocked);
  switch (lamp_) {
    case Lamp::Green:
      lampColour = QColor::fromRgb(skin::kGreen);
      break;
    case Lamp::Amber:
      lampColour = QColor::fromRgb(skin::kAmber);
      break;
    case Lamp::Red:
      lampColour = QColor::fromRgb(skin::kRed);
      break;
    case Lamp::Off:
      break;
  }
  p.setPen(QColor::fromRgb(skin::kPanelEdgeDark));
  p.setBrush(lampColour);
  p.drawEllipse(lampRect);
  p.setFont(UiFont(11));
  p.setPen(QColor::fromRgb(warning_ ? skin::kAmber : skin::kLabelDim));
  const QRect textRect = rect().adjusted(lampSize + 6, 0, 0, 0);
  p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
             p.fontMetrics().elidedText(text_, Qt::ElideRight, textRect.width()));
}

}  // namespace halvo
