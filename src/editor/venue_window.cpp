#include "editor/venue_window.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <vector>

#include "bus/payloads.h"
#include "bus/venue_client.h"
#include "controls/translated_text.h"
#include "editor/editor_settings.h"
#include "editor/preset_files.h"
#include "editor/venue_credentials.h"
#include "link/prompts.h"
#include "params/preset_file.h"
#include "session/parameter_catalogue.h"

namespace halvo {

namespace {

constexpr const char* kContext = "halvo::VenueWindow";

QString Tr(const char* source) { return QCoreApplication::translate(kContext, source); }

// The memory modes as the processor's display names them, in the order the agent numbers them.
constexpr const char* kModes[] = {"POP", "PRO", "STE", "P01", "P02",
                                  "P03", "P04", "P05", "P06", "P07"};
// The scenes, named as the processor names them, with the words the bus takes.
struct Scene {
  const char* shown;
  const char* request;
};
constexpr Scene kScenes[] = {{"SING", "sing"}, {"DISCO", "disco"}};

const char* const kColumnTitles[VenueWindow::ColumnCount] = {
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Room"),
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Agent"),
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Processor"),
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Model"),
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Memory mode"),
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Scene"),
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Last change"),
    QT_TRANSLATE_NOOP("halvo::VenueWindow", "Result")};

QString ProcessorText(const QString& state) {
  if (state == QLatin1String("online")) return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Ready"));
  if (state == QLatin1String("reading"))
    return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Reading"));
  if (state == QLatin1String("absent"))
    return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Not connected"));
  if (state == QLatin1String("no-access"))
    return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "No access"));
  return state;
}

QString ModelText(const QString& model) {
  if (model == QLatin1String("full")) return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Full"));
  if (model == QLatin1String("reduced"))
    return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Reduced"));
  return model;
}

QString SceneText(const QString& scene) {
  for (const Scene& s : kScenes) {
    if (scene == QLatin1String(s.request)) return QString::fromLatin1(s.shown);
  }
  return scene;
}

// "12 s ago", "3 min ago", "5 h ago", "2 d ago"; a clock ahead of ours counts as now.
QString AgeText(qint64 seconds) {
  seconds = std::max<qint64>(seconds, 0);
  if (seconds < 60) return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "%1 s ago")).arg(seconds);
  if (seconds < 3600)
    return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "%1 min ago")).arg(seconds / 60);
  if (seconds < 86400)
    return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "%1 h ago")).arg(seconds / 3600);
  return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "%1 d ago")).arg(seconds / 86400);
}

}  // namespace

// The rooms as the table shows them: one row per room ever seen on this connection, in the
// order they arrived (the proxy sorts).
class VenueRoomModel : public QAbstractTableModel {
 public:
  enum class ResultState { None, Waiting, Answered };
  struct Row {
    QString room;
    bus::RoomStatus status;
    QDateTime changed;
    ResultState result = ResultState::None;
    int code = 0;
    QString message;
  };

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : VenueWindow::ColumnCount;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= VenueWindow::ColumnCount)
      return {};
    return Tr(kColumnTitles[section]);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const bool offline = !row.status.agentOnline;
    const bool failed = row.result == ResultState::Answered && row.code != 0;
    switch (role) {
      case Qt::DisplayRole:
        return Text(row, index.column());
      case Qt::ToolTipRole:
        if (index.column() == VenueWindow::ResultColumn && failed) return row.message;
        if (index.column() == VenueWindow::ChangedColumn && row.changed.isValid())
          return QLocale().toString(row.changed.toLocalTime(), QLocale::ShortFormat);
        return {};
      case Qt::ForegroundRole:
        // Marked by its words too ("Offline", "Failed"): the colour only helps the eye.
        if (index.column() == VenueWindow::ResultColumn && failed) return QColor(0xb0, 0x10, 0x10);
        if (offline) return QColor(0x70, 0x70, 0x70);
        return {};
      case Qt::BackgroundRole:
        if (offline) return QColor(0xf4, 0xdc, 0xdc);
        return {};
      case Qt::UserRole:
        // What the columns sort by: rooms and texts as people count ("room2" before
        // "room10"), ages by the time.
        if (index.column() == VenueWindow::ChangedColumn)
          return row.changed.isValid() ? -row.changed.toSecsSinceEpoch() : 0;
        return Text(row, index.column());
      default:
        return {};
    }
  }

  QString Text(const Row& row, int column) const {
    const bus::RoomStatus& s = row.status;
    switch (column) {
      case VenueWindow::RoomColumn:
        return row.room;
      case VenueWindow::AgentColumn:
        return s.agentOnline ? Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Online"))
                             : Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Offline"));
      case VenueWindow::ProcessorColumn:
        return ProcessorText(s.processor);
      case VenueWindow::ModelColumn:
        return ModelText(s.model);
      case VenueWindow::ModeColumn:
        return s.memoryMode >= 0 ? s.memoryModeName : QString();
      case VenueWindow::SceneColumn:
        return SceneText(s.scene);
      case VenueWindow::ChangedColumn:
        return row.changed.isValid() ? AgeText(row.changed.secsTo(QDateTime::currentDateTimeUtc()))
                                     : QString();
      case VenueWindow::ResultColumn:
        switch (row.result) {
          case ResultState::None:
            return {};
          case ResultState::Waiting:
            return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Waiting…"));
          case ResultState::Answered:
            if (row.code == 0) return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "OK"));
            return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Failed (%1): %2"))
                .arg(row.code)
                .arg(row.message);
        }
        return {};
      default:
        return {};
    }
  }

  void Update(const QString& room, const bus::RoomStatus& status) {
    const int at = Find(room);
    QDateTime changed = QDateTime::fromString(status.changed, Qt::ISODateWithMs);
    if (!changed.isValid()) changed = QDateTime::fromString(status.changed, Qt::ISODate);
    if (at < 0) {
      const int end = rowCount();
      beginInsertRows({}, end, end);
      rows_.push_back(Row{room, status, changed, ResultState::None, 0, {}});
      endInsertRows();
      return;
    }
    Row& row = rows_[static_cast<std::size_t>(at)];
    row.status = status;
    row.changed = changed;
    emit dataChanged(index(at, 0), index(at, VenueWindow::ColumnCount - 1));
  }

  void SetResult(const QString& room, ResultState state, int code, const QString& message) {
    const int at = Find(room);
    if (at < 0) return;
    Row& row = rows_[static_cast<std::size_t>(at)];
    row.result = state;
    row.code = code;
    row.message = message;
    emit dataChanged(index(at, VenueWindow::ResultColumn), index(at, VenueWindow::ResultColumn));
  }

  void Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
  }

  // Every text says itself again (a new second, a new language).
  void Refresh() {
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
  }

  int Find(const QString& room) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].room == room) return static_cast<int>(i);
    }
    return -1;
  }
  const Row& At(int row) const { return rows_[static_cast<std::size_t>(row)]; }

 private:
  static int ColumnCount() { return VenueWindow::ColumnCount; }
  std::vector<Row> rows_;
};

namespace {

class NaturalSortProxy : public QSortFilterProxyModel {
 public:
  explicit NaturalSortProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    collator_.setNumericMode(true);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(Qt::UserRole);
  }

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    const QVariant l = left.data(sortRole());
    const QVariant r = right.data(sortRole());
    if (l.typeId() == QMetaType::QString && r.typeId() == QMetaType::QString)
      return collator_.compare(l.toString(), r.toString()) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
  }

 private:
  QCollator collator_;
};

QString SettingKey(const char* name) { return QStringLiteral("venue/") + QLatin1String(name); }

}  // namespace

VenueWindow::VenueWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(std::move(services)) {
  setObjectName(QStringLiteral("VenueWindow"));
  setWindowTitle(tr(qUtf8Printable(kTitle)));
  BuildControls();
  ageTimer_.setInterval(1000);
  connect(&ageTimer_, &QTimer::timeout, this, &VenueWindow::AgeTick);
  statusText_ = [] { return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Not connected.")); };
  ShowStatus(statusText_());
  LoadSettings();
  UpdateControls();
}

VenueWindow::~VenueWindow() {
  // The client's answers must not reach a window that is going.
  if (client_) client_->Stop();
  password_->clear();
  installerPassword_->clear();
}

void VenueWindow::BuildControls() {
  auto text = [](auto* widget, const char* source) {
    return SetTranslatedText(widget, kContext, source);
  };
  auto* layout = new QVBoxLayout(this);

  auto* connection =
      text(new QGroupBox(this), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Connection"));
  auto* grid = new QGridLayout(connection);
  broker_ = new QLineEdit(connection);
  broker_->setObjectName(QStringLiteral("venueBroker"));
  broker_->setPlaceholderText(QStringLiteral("mqtts://broker.example:8883"));
  certificate_ = new QLineEdit(connection);
  certificate_->setObjectName(QStringLiteral("venueCertificate"));
  chooseCertificate_ =
      text(new QPushButton(connection), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Choose…"));
  chooseCertificate_->setObjectName(QStringLiteral("venueChooseCertificate"));
  venue_ = new QLineEdit(connection);
  venue_->setObjectName(QStringLiteral("venueName"));
  user_ = new QLineEdit(connection);
  user_->setObjectName(QStringLiteral("venueUser"));
  password_ = new QLineEdit(connection);
  password_->setObjectName(QStringLiteral("venuePassword"));
  password_->setEchoMode(QLineEdit::Password);
  remember_ = text(new QCheckBox(connection), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Remember"));
  remember_->setObjectName(QStringLiteral("venueRemember"));
  connect_ = text(new QPushButton(connection), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Connect"));
  connect_->setObjectName(QStringLiteral("venueConnect"));
  disconnect_ =
      text(new QPushButton(connection), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Disconnect"));
  disconnect_->setObjectName(QStringLiteral("venueDisconnect"));
  auto label = [&](const char* source, QWidget* buddy) {
    auto* l = text(new QLabel(connection), source);
    l->setBuddy(buddy);
    return l;
  };
  grid->addWidget(label(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Broker:"), broker_), 0, 0);
  grid->addWidget(broker_, 0, 1);
  grid->addWidget(label(QT_TRANSLATE_NOOP("halvo::VenueWindow", "CA certificate:"), certificate_),
                  0, 2);
  auto* certificateRow = new QHBoxLayout;
  certificateRow->addWidget(certificate_, 1);
  certificateRow->addWidget(chooseCertificate_);
  grid->addLayout(certificateRow, 0, 3, 1, 2);
  grid->addWidget(label(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Venue:"), venue_), 1, 0);
  grid->addWidget(venue_, 1, 1);
  grid->addWidget(label(QT_TRANSLATE_NOOP("halvo::VenueWindow", "User:"), user_), 1, 2);
  grid->addWidget(user_, 1, 3, 1, 2);
  grid->addWidget(label(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Password:"), password_), 2, 0);
  grid->addWidget(password_, 2, 1);
  grid->addWidget(remember_, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(connect_);
  buttons->addWidget(disconnect_);
  grid->addLayout(buttons, 2, 3, 1, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(3, 2);
  layout->addWidget(connection);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("venueStatus"));
  status_->setWordWrap(true);
  layout->addWidget(status_);

  rooms_ = new VenueRoomModel(this);
  sorted_ = new NaturalSortProxy(this);
  sorted_->setSourceModel(rooms_);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("venueRooms"));
  table_->setModel(sorted_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSortingEnabled(true);
  table_->sortByColumn(RoomColumn, Qt::AscendingOrder);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  layout->addWidget(table_, 1);

  auto* actions =
      text(new QGroupBox(this), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Selected rooms"));
  auto* act = new QGridLayout(actions);
  selectAll_ =
      text(new QPushButton(actions), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Select all"));
  mode_ = new QComboBox(actions);
  mode_->setObjectName(QStringLiteral("venueMode"));
  for (const char* m : kModes) mode_->addItem(QString::fromLatin1(m));
  recall_ = text(new QPushButton(actions), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Recall mode"));
  scene_ = new QComboBox(actions);
  scene_->setObjectName(QStringLiteral("venueScene"));
  for (const Scene& s : kScenes) scene_->addItem(QString::fromLatin1(s.shown));
  sceneButton_ =
      text(new QPushButton(actions), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Switch scene"));
  parameter_ = new QLineEdit(actions);
  parameter_->setObjectName(QStringLiteral("venueParameter"));
  parameter_->setPlaceholderText(QStringLiteral("music.EQ3.gain"));
  QStringList names;
  for (const ParameterInfo& info : ParameterCatalogue::Instance().All()) {
    if (!info.name.empty()) names << QString::fromStdString(info.name);
  }
  names.removeDuplicates();
  auto* completer = new QCompleter(names, parameter_);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  parameter_->setCompleter(completer);
  value_ = new QLineEdit(actions);
  value_->setObjectName(QStringLiteral("venueValue"));
  set_ = text(new QPushButton(actions), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Set"));
  push_ =
      text(new QPushButton(actions), QT_TRANSLATE_NOOP("halvo::VenueWindow", "Push preset file…"));
  installerPassword_ = new QLineEdit(actions);
  installerPassword_->setObjectName(QStringLiteral("venueInstallerPassword"));
  installerPassword_->setEchoMode(QLineEdit::Password);
  auto actionLabel = [&](const char* source, QWidget* buddy) {
    auto* l = text(new QLabel(actions), source);
    l->setBuddy(buddy);
    return l;
  };
  act->addWidget(actionLabel(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Memory mode:"), mode_), 0, 0);
  act->addWidget(mode_, 0, 1);
  act->addWidget(recall_, 0, 2);
  act->addWidget(actionLabel(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Scene:"), scene_), 0, 3);
  act->addWidget(scene_, 0, 4);
  act->addWidget(sceneButton_, 0, 5);
  act->addWidget(selectAll_, 0, 6);
  act->addWidget(actionLabel(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Parameter:"), parameter_), 1,
                 0);
  act->addWidget(parameter_, 1, 1, 1, 2);
  act->addWidget(actionLabel(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Value:"), value_), 1, 3);
  act->addWidget(value_, 1, 4);
  act->addWidget(set_, 1, 5);
  act->addWidget(push_, 1, 6);
  act->addWidget(actionLabel(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Installer password:"),
                             installerPassword_),
                 2, 0);
  act->addWidget(installerPassword_, 2, 1, 1, 2);
  act->setColumnStretch(1, 1);
  act->setColumnStretch(4, 1);
  layout->addWidget(actions);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("venueProgress"));
  progress_->setRange(0, 1);
  progress_->setValue(0);
  progress_->setTextVisible(true);
  progress_->setFormat(tr("%v of %m answered"));
  layout->addWidget(progress_);

  connect(connect_, &QPushButton::clicked, this, &VenueWindow::Connect);
  connect(password_, &QLineEdit::returnPressed, this, &VenueWindow::Connect);
  connect(disconnect_, &QPushButton::clicked, this, &VenueWindow::Disconnect);
  connect(chooseCertificate_, &QPushButton::clicked, this, &VenueWindow::ChooseCertificate);
  connect(selectAll_, &QPushButton::clicked, this, &VenueWindow::SelectAll);
  connect(recall_, &QPushButton::clicked, this, &VenueWindow::RecallMode);
  connect(sceneButton_, &QPushButton::clicked, this, &VenueWindow::SwitchScene);
  connect(set_, &QPushButton::clicked, this, &VenueWindow::SetParameter);
  connect(value_, &QLineEdit::returnPressed, this, &VenueWindow::SetParameter);
  connect(push_, &QPushButton::clicked, this, &VenueWindow::PushPreset);
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &VenueWindow::UpdateControls);
  // Another account, another password: the one shown belongs to the account before.
  connect(user_, &QLineEdit::textEdited, this, [this] { password_->clear(); });
  connect(broker_, &QLineEdit::textEdited, this, [this] { password_->clear(); });
  connect(user_, &QLineEdit::editingFinished, this, &VenueWindow::RecallPassword);
  connect(broker_, &QLineEdit::editingFinished, this, &VenueWindow::RecallPassword);

  resize(940, 620);
}

void VenueWindow::LoadSettings() {
  const auto settings = OpenEditorSettings(s_.settingsFile);
  broker_->setText(settings->value(SettingKey("broker")).toString());
  certificate_->setText(settings->value(SettingKey("caFile")).toString());
  venue_->setText(settings->value(SettingKey("venue")).toString());
  user_->setText(settings->value(SettingKey("user")).toString());
  remember_->setChecked(settings->value(SettingKey("remember"), false).toBool());
  RecallPassword();
}

void VenueWindow::SaveSettings() const {
  // Never the password: that one lives in the desktop's secret store, if anywhere.
  const auto settings = OpenEditorSettings(s_.settingsFile);
  settings->setValue(SettingKey("broker"), broker_->text().trimmed());
  settings->setValue(SettingKey("caFile"), certificate_->text().trimmed());
  settings->setValue(SettingKey("venue"), venue_->text().trimmed());
  settings->setValue(SettingKey("user"), user_->text().trimmed());
  settings->setValue(SettingKey("remember"), remember_->isChecked());
}

QString VenueWindow::CredentialKey() const {
  return user_->text().trimmed() + QLatin1Char('@') + broker_->text().trimmed();
}

void VenueWindow::RecallPassword() {
  if (!remember_->isChecked() || user_->text().trimmed().isEmpty() ||
      broker_->text().trimmed().isEmpty() || !password_->text().isEmpty())
    return;
  const QString key = CredentialKey();
  QPointer<VenueWindow> self(this);
  s_.credentials.Read(key, [self, key](const QString& secret, const QString& problem) {
    if (self.isNull()) return;
    if (!problem.isEmpty()) {
      self->rememberProblem_ = problem;
      self->ShowStatus(
          self->tr("The password cannot be remembered on this computer (%1). Enter it to connect.")
              .arg(problem),
          true);
      return;
    }
    // Typed meanwhile, or for another account by now: the user's own wins.
    if (self->CredentialKey() == key && self->password_->text().isEmpty())
      self->password_->setText(secret);
  });
}

void VenueWindow::RememberPassword() {
  QPointer<VenueWindow> self(this);
  auto done = [self](const QString& problem) {
    if (self.isNull() || problem.isEmpty()) return;
    self->rememberProblem_ = problem;
    // Said beside the connection's own state; the connection goes on either way.
    const QString connected = self->status_->text();
    self->ShowStatus(
        connected + QLatin1Char(' ') +
            self->tr("The password cannot be remembered on this computer (%1).").arg(problem),
        true);
  };
  if (remember_->isChecked()) {
    s_.credentials.Write(CredentialKey(), password_->text(), done);
  } else {
    s_.credentials.Remove(CredentialKey(), done);
  }
}

void VenueWindow::Connect() {
  QString error;
  const std::optional<bus::BrokerAddress> address =
      bus::ParseBrokerUrl(broker_->text().trimmed(), error);
  if (!address) {
    ShowStatus(tr("The broker address cannot be used: %1").arg(error), true);
    return;
  }
  const std::string venue = venue_->text().trimmed().toStdString();
  if (!bus::ValidLevelName(venue)) {
    ShowStatus(tr("Enter the venue's name: one word without \"/\", \"+\" or \"#\"."), true);
    return;
  }
  if (user_->text().trimmed().isEmpty()) {
    ShowStatus(tr("Enter the user name of the front desk's account."), true);
    return;
  }
  const QString caFile = certificate_->text().trimmed();
  if (!caFile.isEmpty() && !QFileInfo(caFile).isReadable()) {
    ShowStatus(tr("The CA certificate %1 cannot be read.").arg(QDir::toNativeSeparators(caFile)),
               true);
    return;
  }
  SaveSettings();
  if (client_) client_->Stop();
  ++generation_;
  waiting_ = 0;
  rooms_->Clear();
  everConnected_ = false;
  bus::VenueSettings settings;
  settings.broker = *address;
  settings.caFile = caFile;
  settings.user = user_->text().trimmed();
  settings.password = password_->text();
  settings.venue = venue;
  client_ = std::make_unique<bus::VenueClient>(std::move(settings));
  connect(client_.get(), &bus::VenueClient::ConnectionChanged, this,
          &VenueWindow::ConnectionChanged);
  connect(client_.get(), &bus::VenueClient::RoomChanged, this, &VenueWindow::RoomChanged);
  // Said before the start: an unreachable broker is told during it.
  const QString url = broker_->text().trimmed();
  statusText_ = [url] {
    return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Connecting to %1…")).arg(url);
  };
  ShowStatus(statusText_());
  if (!client_->Start()) {
    const QString why = client_->Error();
    client_.reset();
    ShowStatus(tr("Cannot connect: %1").arg(why), true);
    UpdateControls();
    return;
  }
  ageTimer_.start();
  UpdateControls();
}

void VenueWindow::Disconnect() {
  if (!client_) return;
  client_->Stop();
  client_.reset();
  ++generation_;
  waiting_ = 0;
  ageTimer_.stop();
  statusText_ = [] { return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Disconnected.")); };
  ShowStatus(statusText_());
  UpdateControls();
}

void VenueWindow::ChooseCertificate() {
  const QString path = s_.prompts.OpenFileName(tr("CA certificate"), s_.folder,
                                               tr(qUtf8Printable(kCertificateFilter)));
  if (!path.isEmpty()) certificate_->setText(path);
}

void VenueWindow::ConnectionChanged(bool connected, const QString& message) {
  const QString url = broker_->text().trimmed();
  const QString user = user_->text().trimmed();
  if (connected) {
    const bool first = !everConnected_;
    everConnected_ = true;
    statusText_ = [url, user] {
      return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Connected to %1 as %2.")).arg(url, user);
    };
    ShowStatus(statusText_());
    // Kept only once the broker took it: a mistyped password is never remembered.
    if (first) RememberPassword();
  } else {
    // The client's own words say why: a refused login, an unreachable broker, a lost
    // connection (which it makes again by itself).
    statusText_ = [message] {
      return Tr(QT_TRANSLATE_NOOP("halvo::VenueWindow", "Not connected: %1")).arg(message);
    };
    ShowStatus(statusText_(), true);
  }
  UpdateControls();
}

void VenueWindow::RoomChanged(const QString& room) {
  if (!client_) return;
  const auto& rooms = client_->Rooms();
  const auto it = rooms.find(room.toStdString());
  if (it == rooms.end()) return;
  rooms_->Update(room, it->second.status);
  UpdateControls();
}

void VenueWindow::AgeTick() { rooms_->Refresh(); }

QStringList VenueWindow::SelectedRooms() const {
  QStringList selected;
  const QModelIndexList rows = table_->selectionModel()->selectedRows(RoomColumn);
  std::vector<int> order;
  for (const QModelIndex& index : rows) order.push_back(index.row());
  std::sort(order.begin(), order.end());
  for (const int row : order) selected << sorted_->index(row, RoomColumn).data().toString();
  return selected;
}

QStringList VenueWindow::ListedRooms() const {
  QStringList listed;
  for (int row = 0; row < sorted_->rowCount(); ++row)
    listed << sorted_->index(row, RoomColumn).data().toString();
  return listed;
}

QString VenueWindow::RoomText(const QString& room, int column) const {
  const int at = rooms_->Find(room);
  return at < 0 ? QString() : rooms_->Text(rooms_->At(at), column);
}

bool VenueWindow::Connected() const { return client_ && client_->Connected(); }

QString VenueWindow::StatusText() const { return status_->text(); }

void VenueWindow::SelectAll() { table_->selectAll(); }

void VenueWindow::RecallMode() {
  SendToSelected("cmd/recall", QByteArray::number(mode_->currentIndex()), kRequestTimeoutMs, {});
}

void VenueWindow::SwitchScene() {
  const int scene = std::clamp(scene_->currentIndex(), 0, 1);
  SendToSelected("cmd/scene", QByteArray(kScenes[scene].request), kRequestTimeoutMs, {});
}

void VenueWindow::SetParameter() {
  const QString name = parameter_->text().trimmed();
  const QString value = value_->text().trimmed();
  std::string error;
  if (name.isEmpty() || !ParameterCatalogue::Instance().Find(name.toStdString(), error)) {
    ShowStatus(tr("There is no parameter named \"%1\"; names look like music.EQ3.gain.").arg(name),
               true);
    return;
  }
  if (value.isEmpty()) {
    ShowStatus(tr("Enter the value to set %1 to.").arg(name), true);
    return;
  }
  // Only the items that need it take the installer password; the agent refuses it elsewhere.
  std::optional<std::string> password;
  if (!installerPassword_->text().isEmpty()) password = installerPassword_->text().toStdString();
  SendToSelected("set/" + name.toStdString(), value.toUtf8(), kRequestTimeoutMs, password);
}

void VenueWindow::PushPreset() {
  if (SelectedRooms().isEmpty()) {
    ShowStatus(tr("Select the rooms first."), true);
    return;
  }
  const QString path =
      s_.prompts.OpenFileName(tr("Push preset file"), s_.folder, PresetFileFilter());
  if (!path.isEmpty()) PushPresetFile(path);
}

bool VenueWindow::PushPresetFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowStatus(tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()),
               true);
    return false;
  }
  const QByteArray bytes = file.readAll();
  RecordImage image;
  std::string error;
  if (!DecodePreset(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())),
                    image, error)) {
    ShowStatus(tr("%1 is not a preset file: %2")
                   .arg(QDir::toNativeSeparators(path), QString::fromStdString(error)),
               true);
    return false;
  }
  SendToSelected("cmd/push", bytes, kPushTimeoutMs, {});
  return true;
}

void VenueWindow::SendToSelected(const std::string& subtopic, const QByteArray& payload,
                                 int timeoutMs, const std::optional<std::string>& password) {
  const QStringList rooms = SelectedRooms();
  if (rooms.isEmpty()) {
    ShowStatus(tr("Select the rooms first."), true);
    return;
  }
  if (!client_) {
    ShowStatus(tr("Connect to the broker first."), true);
    return;
  }
  sent_ = static_cast<int>(rooms.size());
  waiting_ = sent_;
  progress_->setRange(0, sent_);
  progress_->setValue(0);
  for (const QString& room : rooms)
    rooms_->SetResult(room, VenueRoomModel::ResultState::Waiting, 0, {});
  UpdateControls();
  const int generation = generation_;
  QPointer<VenueWindow> self(this);
  for (const QString& room : rooms) {
    client_->Request(
        room.toStdString(), subtopic, payload,
        [self, room, generation](const bus::BusAnswer& answer) {
          if (!self.isNull()) self->Answered(room, generation, answer);
        },
        timeoutMs, password);
  }
}

void VenueWindow::Answered(const QString& room, int generation, const bus::BusAnswer& answer) {
  if (generation != generation_) return;
  rooms_->SetResult(room, VenueRoomModel::ResultState::Answered, answer.code, answer.message);
  waiting_ = std::max(0, waiting_ - 1);
  progress_->setValue(sent_ - waiting_);
  UpdateControls();
}

void VenueWindow::ShowStatus(const QString& text, bool problem) {
  statusProblem_ = problem;
  status_->setText(text);
  QPalette palette = status_->palette();
  palette.setColor(QPalette::WindowText, problem ? QColor(0xb0, 0x10, 0x10)
                                                 : QWidget::palette().color(QPalette::WindowText));
  status_->setPalette(palette);
}

void VenueWindow::UpdateControls() {
  const bool linked = client_ != nullptr;
  const bool act = linked && waiting_ == 0 && table_->selectionModel()->hasSelection();
  connect_->setEnabled(true);
  disconnect_->setEnabled(linked);
  for (QWidget* w : std::initializer_list<QWidget*>{recall_, sceneButton_, set_, push_})
    w->setEnabled(act);
  selectAll_->setEnabled(rooms_->rowCount() > 0);
}

void VenueWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr(qUtf8Printable(kTitle)));
    RetranslateTexts(this);
    progress_->setFormat(tr("%v of %m answered"));
    if (statusText_) ShowStatus(statusText_(), statusProblem_);
    rooms_->Refresh();
  }
  QWidget::changeEvent(event);
}

void VenueWindow::closeEvent(QCloseEvent* event) {
  // Closing logs out: a hidden window keeps no connection nor an installer password.
  Disconnect();
  installerPassword_->clear();
  event->accept();
}

void VenueWindowHost::ShowVenue() {
  if (window_.isNull()) window_ = new VenueWindow(services_, parent_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace halvo
