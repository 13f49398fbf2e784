#pragma once

// File → "Venue…": the rooms of a venue on the message bus, as the front desk sees them. The
// window logs in to the broker (the front desk's account), lists every room whose agent has
// published a status, live, with the age of its last change, and sends what the user asks to
// the selected rooms at once: a memory mode, a scene, a named parameter, a preset file. Each
// room's answer lands in its Result column; the progress bar counts the answers. Nothing waits
// modally for the bus: the requests answer into the table when they come.
//
// The bus itself is bus::VenueClient; the broker password, when the user asks for it to be
// remembered, goes to the desktop's secret store (CredentialStore), the address, venue and
// user to the editor's settings.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/main_window_hooks.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace halvo {

namespace bus {
class VenueClient;
struct BusAnswer;
}  // namespace bus

class CredentialStore;
class Prompts;
class VenueRoomModel;

class VenueWindow : public QWidget {
  Q_OBJECT
 public:
  struct Services {
    Prompts& prompts;
    CredentialStore& credentials;
    QString settingsFile;  // the editor's settings (OpenEditorSettings); "" the user's own
    QString folder;        // where the file dialogs start
  };

  enum Column {
    RoomColumn,
    AgentColumn,
    ProcessorColumn,
    ModelColumn,
    ModeColumn,
    SceneColumn,
    ChangedColumn,
    ResultColumn,
    ColumnCount
  };

  static inline const QString kTitle = QStringLiteral(QT_TR_NOOP("Venue"));
  static inline const QString kCertificateFilter =
      QStringLiteral(QT_TR_NOOP("Certificates (*.pem *.crt);;All files (*)"));
  // A push carries the whole image, which the agent then reads back.
  static constexpr int kPushTimeoutMs = 60000;
  static constexpr int kRequestTimeoutMs = 10000;

  explicit VenueWindow(Services services, QWidget* parent = nullptr);
  ~VenueWindow() override;

  // ---- what the buttons do ----
  void Connect();
  void Disconnect();
  void ChooseCertificate();
  void SelectAll();
  void RecallMode();
  void SwitchScene();
  void SetParameter();
  void PushPreset();
  // The push after its file dialog; false with the reason in the status line when the file
  // cannot be read.
  bool PushPresetFile(const QString& path);
  // ageTimer handler: the ages of the last changes move on.
  void AgeTick();

  // ---- state, for tests and the picture tool ----
  // The rooms selected in the table, in the table's order.
  QStringList SelectedRooms() const;
  // What the table shows for room in column; "" when the room is not listed.
  QString RoomText(const QString& room, int column) const;
  // The rooms listed, in the table's order.
  QStringList ListedRooms() const;
  // Requests sent and not yet answered.
  int Waiting() const { return waiting_; }
  bool Connected() const;
  QString StatusText() const;
  QTimer& AgeTimer() { return ageTimer_; }
  bus::VenueClient* Client() const { return client_.get(); }

  QLineEdit* BrokerEdit() const { return broker_; }
  QLineEdit* CertificateEdit() const { return certificate_; }
  QLineEdit* VenueEdit() const { return venue_; }
  QLineEdit* UserEdit() const { return user_; }
  QLineEdit* PasswordEdit() const { return password_; }
  QCheckBox* RememberBox() const { return remember_; }
  QPushButton* ConnectButton() const { return connect_; }
  QPushButton* DisconnectButton() const { return disconnect_; }
  QTableView* Table() const { return table_; }
  QPushButton* SelectAllButton() const { return selectAll_; }
  QComboBox* ModeBox() const { return mode_; }
  QPushButton* RecallButton() const { return recall_; }
  QComboBox* SceneBox() const { return scene_; }
  QPushButton* SceneButton() const { return sceneButton_; }
  QLineEdit* ParameterEdit() const { return parameter_; }
  QLineEdit* ValueEdit() const { return value_; }
  QPushButton* SetButton() const { return set_; }
  QPushButton* PushButton() const { return push_; }
  QLineEdit* InstallerPasswordEdit() const { return installerPassword_; }
  QProgressBar* Progress() const { return progress_; }
  QLabel* Status() const { return status_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void LoadSettings();
  void SaveSettings() const;
  // The key the password is kept under: the account on its broker.
  QString CredentialKey() const;
  void RecallPassword();
  void RememberPassword();
  void ConnectionChanged(bool connected, const QString& message);
  void RoomChanged(const QString& room);
  // Sends one request to every selected room and counts the answers.
  void SendToSelected(const std::string& subtopic, const QByteArray& payload, int timeoutMs,
                      const std::optional<std::string>& password);
  void Answered(const QString& room, int generation, const bus::BusAnswer& answer);
  void ShowStatus(const QString& text, bool problem = false);
  void UpdateControls();

  Services s_;
  std::unique_ptr<bus::VenueClient> client_;
  VenueRoomModel* rooms_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTimer ageTimer_;
  bool everConnected_ = false;
  int waiting_ = 0;
  int sent_ = 0;
  // Answers of an earlier connection are dropped once a new one starts.
  int generation_ = 0;
  // The status line's text comes from here, so a language switch can say it again.
  std::function<QString()> statusText_;
  bool statusProblem_ = false;
  QString rememberProblem_;

  QLineEdit* broker_ = nullptr;
  QLineEdit* certificate_ = nullptr;
  QPushButton* chooseCertificate_ = nullptr;
  QLineEdit* venue_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QCheckBox* remember_ = nullptr;
  QPushButton* connect_ = nullptr;
  QPushButton* disconnect_ = nullptr;
  QLabel* status_ = nullptr;
  QTableView* table_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QComboBox* mode_ = nullptr;
  QPushButton* recall_ = nullptr;
  QComboBox* scene_ = nullptr;
  QPushButton* sceneButton_ = nullptr;
  QLineEdit* parameter_ = nullptr;
  QLineEdit* value_ = nullptr;
  QPushButton* set_ = nullptr;
  QPushButton* push_ = nullptr;
  QLineEdit* installerPassword_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

// File -> "Venue…" of the main window: one window, made on first use and kept; closing it
// logs out of the broker.
class VenueWindowHost : public VenueCommands {
 public:
  VenueWindowHost(VenueWindow::Services services, QWidget* parent)
      : services_(std::move(services)), parent_(parent) {}
  void ShowVenue() override;
  // nullptr until first shown.
  VenueWindow* Window() const { return window_; }

 private:
  VenueWindow::Services services_;
  QWidget* parent_;
  QPointer<VenueWindow> window_;  // owned by parent_
};

}  // namespace halvo
