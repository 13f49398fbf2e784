#pragma once

// Where the Venue window keeps a broker password the user asked it to remember: the desktop's
// secret store (the Secret Service of GNOME or KDE, the macOS keychain, the Windows credential
// store) through qtkeychain, and never a plain file. Where no secret store answers (a headless
// machine), the password is not kept at all; there is no clear-text fallback.
//
// The stores answer later (they are asked over D-Bus and may ask the user to unlock them): each
// call hands its answer to done on the caller's thread.

#include <QString>
#include <functional>
#include <memory>

namespace halvo {

class CredentialStore {
 public:
  // secret: "" when nothing is kept under the key; problem: why the store could not be used
  // ("" when it could).
  using ReadDone = std::function<void(const QString& secret, const QString& problem)>;
  using WriteDone = std::function<void(const QString& problem)>;

  virtual ~CredentialStore() = default;
  virtual void Read(const QString& key, ReadDone done) = 0;
  virtual void Write(const QString& key, const QString& secret, WriteDone done) = 0;
  // Forgets the secret under key; nothing kept there is no problem.
  virtual void Remove(const QString& key, WriteDone done) = 0;
};

// The desktop's secret store, under the editor's own service name.
std::unique_ptr<CredentialStore> MakeDesktopCredentialStore();

}  // namespace halvo
