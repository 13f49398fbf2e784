#include "editor/venue_credentials.h"

#include <qt6keychain/keychain.h>

namespace halvo {

namespace {

const QString kService = QStringLiteral("halvo-editor venue");

// The job deletes itself after finished; done runs once, from there.
template <class Job, class Done>
void Run(Job* job, const QString& key, Done done) {
  job->setAutoDelete(true);
  // A password is kept by the desktop's store or not at all.
  job->setInsecureFallback(false);
  job->setKey(key);
  QObject::connect(job, &QKeychain::Job::finished, job,
                   [done = std::move(done)](QKeychain::Job* finished) { done(finished); });
  job->start();
}

class DesktopCredentialStore : public CredentialStore {
 public:
  void Read(const QString& key, ReadDone done) override {
    Run(new QKeychain::ReadPasswordJob(kService), key,
        [done = std::move(done)](QKeychain::Job* job) {
          if (job->error() == QKeychain::NoError) {
            done(static_cast<QKeychain::ReadPasswordJob*>(job)->textData(), QString());
          } else if (job->error() == QKeychain::EntryNotFound) {
            done(QString(), QString());
          } else {
            done(QString(), job->errorString());
          }
        });
  }

  void Write(const QString& key, const QString& secret, WriteDone done) override {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(secret);
    Run(job, key, [done = std::move(done)](QKeychain::Job* finished) {
      done(finished->error() == QKeychain::NoError ? QString() : finished->errorString());
    });
  }

  void Remove(const QString& key, WriteDone done) override {
    Run(new QKeychain::DeletePasswordJob(kService), key,
        [done = std::move(done)](QKeychain::Job* job) {
          const bool gone =
              job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
          done(gone ? QString() : job->errorString());
        });
  }
};

}  // namespace

std::unique_ptr<CredentialStore> MakeDesktopCredentialStore() {
  return std::make_unique<DesktopCredentialStore>();
}

}  // namespace halvo
