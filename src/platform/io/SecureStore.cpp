/*
 * Stores a secret in the keyring when one answers, and otherwise in an encrypted file named after
 * the hash of the secret's name. Reading tries the file first, then the keyring. Keyring jobs are
 * asynchronous, so askKeyring waits for each in a nested event loop. Other events still run during
 * that wait, so a call here can let other code run before it returns.
 */
#include "platform/io/SecureStore.h"

#include <qt6keychain/keychain.h>
#include <sodium.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/base/Loop.h"
#include "platform/data/Digest.h"
#include "platform/data/QtBridge.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

namespace {

constexpr const char* kService = "Velmora";
constexpr auto kKeyringPatience = 20s;  // The user may have to unlock it.

// Once set it stays set for the run, as askKeyring then returns before it could clear it. Later
// calls go straight to the files and do not wait again.
bool keyringFailed = false;

bool hasKeyring() {
  return !keyringFailed && !Folders::isStorageMoved() && !Loop::isStepped() &&
         qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

// Runs one keyring job to its end and returns it when it succeeded. It deletes itself once back in the main loop.
template <class KeyringJob>
KeyringJob* askKeyring(const std::string& name, const std::function<void(KeyringJob&)>& prepare = {}) {
  if (!hasKeyring()) return nullptr;
  auto* job = new KeyringJob(kService);
  job->setAutoDelete(false);
  job->setKey(toQString(name));
  if (prepare) prepare(*job);

  QEventLoop wait;
  QObject::connect(job, &QKeychain::Job::finished, &wait, &QEventLoop::quit);
  // The wait object is the timer's context, so a timer left over from a quick answer dies with it.
  QTimer::singleShot(kKeyringPatience, &wait, [&wait] { wait.exit(1); });
  job->start();
  const bool answered = wait.exec(QEventLoop::ExcludeUserInputEvents) == 0;
  // A missing entry is a proper answer and leaves the keyring in use. A time-out or any other
  // error gives it up.
  keyringFailed = !answered || (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound);
  if (answered) job->deleteLater();  // One that still waits cannot be deleted safely.
  return answered && job->error() == QKeychain::NoError ? job : nullptr;
}

// The hash makes a valid file name of any secret's name, and its 40 digits cannot collide with the
// file "key" beside it.
std::string sealedPath(const std::string& name) { return Folders::storage() + "/protected/" + sha1Hex(name); }

std::optional<Bytes> fileKey(bool create) {
  const std::string path = Folders::storage() + "/protected/key";
  if (sodium_init() < 0) return std::nullopt;
  // A key of the wrong size counts as none. With `create` a new one takes its place, and files
  // sealed under another key no longer open.
  if (auto key = Files::read(path); key && key->size() == crypto_secretbox_KEYBYTES) return key;
  Bytes key(crypto_secretbox_KEYBYTES);
  crypto_secretbox_keygen(key.data());
  if (!create || !Files::write(path, key, Files::Access::OwnerOnly)) return std::nullopt;
  Files::excludeFromBackup(path);
  return key;
}

// A sealed file is the nonce, then the box.
constexpr std::size_t kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

bool writeSealed(const std::string& name, const std::string& secret) {
  const auto key = fileKey(true);
  if (!key) return false;
  // The nonce takes 24 bytes and the authentication tag 16, so a secret of 5 bytes makes a file of
  // 45.
  Bytes sealed(kSealOverhead + secret.size());
  // Each write needs a fresh nonce, since using one twice under the same key would give away how
  // the two secrets relate.
  randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES, asBytes(secret).data(), secret.size(),
                        sealed.data(), key->data());
  return Files::write(sealedPath(name), sealed, Files::Access::OwnerOnly);
}

std::optional<std::string> readSealed(const std::string& name) {
  const auto sealed = Files::read(sealedPath(name));
  const auto key = fileKey(false);
  // The size test also keeps the subtraction below from wrapping round.
  if (!sealed || !key || sealed->size() < kSealOverhead) return std::nullopt;
  std::string secret(sealed->size() - kSealOverhead, '\0');
  const ByteView box = ByteView(*sealed).subspan(crypto_secretbox_NONCEBYTES);
  auto* target = reinterpret_cast<unsigned char*>(secret.data());
  // Fails when the box was changed or was sealed under another key, and the secret then counts as
  // absent.
  if (crypto_secretbox_open_easy(target, box.data(), box.size(), sealed->data(), key->data()) != 0) return std::nullopt;
  return secret;
}

}  // namespace

// A sealed file exists only when the last write could not reach the keyring, so it is the newer of the two.
std::optional<std::string> SecureStore::get(const std::string& name) {
  if (auto secret = readSealed(name)) return secret;
  if (const auto* job = askKeyring<QKeychain::ReadPasswordJob>(name)) return job->textData().toStdString();
  return std::nullopt;
}

bool SecureStore::set(const std::string& name, const std::string& secret) {
  const bool kept =
      askKeyring<QKeychain::WritePasswordJob>(name, [&](auto& job) { job.setTextData(toQString(secret)); });
  // The sealed copy must go once the keyring has the new secret, because get would find the old
  // one first. If it cannot be removed, set reports failure.
  return kept ? Files::remove(sealedPath(name)) : writeSealed(name, secret);
}

void SecureStore::remove(const std::string& name) {
  askKeyring<QKeychain::DeletePasswordJob>(name);
  Files::remove(sealedPath(name));
}
