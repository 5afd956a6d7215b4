/*
 * Opens the stores, sets up an httplib server on loopback and runs it on a listener thread until
 * it is stopped. Start goes in a fixed order: folders, databases, the Impl that owns all state,
 * handlers, port, thread; a database, port or thread that fails gives its reason and no Server.
 * The handlers get at that state through the parts, and the accessors hand the owner the same
 * objects. Stop first wakes whoever sleeps in Impl::Wait, then ends the listener; the destructor
 * calls it too.
 */
#include "sandbox/server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <condition_variable>
#include <thread>

#include "sandbox/checked_database.h"
#include "sandbox/routes.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/welfare_book.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kDatabaseName = "accounts.db";
constexpr std::string_view kOrderDatabaseName = "orders.db";
// Idle connections are closed soon, so that stopping never waits long for them.
constexpr time_t kKeepAliveSeconds = 1;
constexpr int kStartWaitMs = 5000;
// Workers to spare, and a short wait for a request's bytes: a few clients that
// open connections and send their headers slowly must not hold every worker.
constexpr std::size_t kWorkers = 64;
constexpr time_t kReadTimeoutSeconds = 2;

// Replies go out at once rather than waiting on the client's acknowledgement
// (accepted sockets inherit this from the listening one).
void SocketOptions(int socket) {
  int on = 1;
  // Lets a restarted server take a fixed port again while old connections on it linger in
  // TIME_WAIT.
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

platform::Status MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // A folder that is already there sets no error here, so only a real failure reaches the caller.
  std::filesystem::create_directories(folder, ec);
  if (ec) return platform::Status::Failure("cannot create " + folder.string() + ": " + ec.message());
  return platform::Status::Success();
}

}  // namespace

// Members are built in the order they are declared: settings comes first because the paths made
// from settings.dataDir need it, and parts comes after everything it is given. The lambda in parts
// keeps this object's address, so an Impl must stay where it was built.
struct Server::Impl {
  Impl(ServerSettings s, std::unique_ptr<AccountStore> store, std::unique_ptr<OrderBook> book)
      : settings(std::move(s)),
        accounts(std::move(store)),
        orders(std::move(book)),
        welfare(settings.dataDir / "welfare.json"),
        switches(settings.dataDir),
        analytics(settings.dataDir, settings.analyticsLogBytes),
        parts{settings, *accounts, switches, analytics, faults, *orders, storage, [this](int ms) { Wait(ms); }} {}

  // A delay that ends early on stopping: Wait(3000) returns after three seconds, or at once when
  // Stop has set the flag. The predicate sends a spurious wake-up back to sleep.
  void Wait(int ms) {
    std::unique_lock lock(mutex);
    stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
  }

  ServerSettings settings;
  std::unique_ptr<AccountStore> accounts;
  std::unique_ptr<OrderBook> orders;
  WelfareBook welfare;
  SwitchFile switches;
  AnalyticsLog analytics;
  FaultSwitch faults;
  StorageGate storage;
  ServerParts parts;
  httplib::Server http;
  std::thread listener;
  int port = 0;
  std::string baseUrl;
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
};

platform::Result<std::unique_ptr<Server>> Server::Start(ServerSettings settings) {
  using Failed = platform::Result<std::unique_ptr<Server>>;
  if (settings.dataDir.empty()) return Failed::Failure("the sandbox needs a data folder");
  if (settings.sharedSecret.empty()) return Failed::Failure("the sandbox needs the shared secret");
  if (settings.filesDir.empty()) settings.filesDir = settings.dataDir / "files";
  // Without its folders the server still serves, from memory: the files it cannot keep are missing.
  for (const auto& folder : {settings.dataDir, settings.filesDir}) {
    if (platform::Status made = MakeFolder(folder); !made) NoteKeptInMemory(folder, made.Error());
  }
  // Unlike a folder that cannot be made, a database that fails to open ends the start.
  auto store = AccountStore::Open(settings.dataDir / kDatabaseName);
  if (!store) return Failed::Failure(store.Error());

  auto book = OrderBook::Open(settings.dataDir / kOrderDatabaseName);
  if (!book) return Failed::Failure(book.Error());

  // The local settings are moved away here; everything below must read impl->settings.
  auto impl = std::make_unique<Impl>(std::move(settings), std::move(*store), std::move(*book));
  // The switches' file is there to be edited; without it the built-in switches serve.
  if (platform::Status written = impl->switches.EnsureExists(); !written)
    NoteKeptInMemory(impl->settings.dataDir / SwitchFile::kFileName, written.Error());

  httplib::Server& http = impl->http;
  http.set_payload_max_length(impl->settings.maxBodyBytes);
  http.set_keep_alive_timeout(kKeepAliveSeconds);
  http.set_read_timeout(kReadTimeoutSeconds);
  http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  http.set_socket_options(SocketOptions);
  // All handlers go in before the listener thread exists, because httplib does not lock its
  // handler lists against requests being served.
  InstallErrorPages(http);
  InstallFaults(http, impl->parts);
  AddAccountRoutes(http, impl->parts);
  AddFileRoutes(http, impl->parts);
  AddLiveOpsRoutes(http, impl->parts);
  AddOrderRoutes(http, impl->parts);
  AddWelfareRoutes(http, impl->parts, impl->welfare);
  AddPageRoutes(http);
  if (impl->settings.faultRoutes) AddFaultRoutes(http, impl->parts);

  std::uint16_t wanted = impl->settings.port;
  // Both ways of binding end in one number: with 0 wanted, the port the system chose; with 8080
  // wanted, 8080 if it can be had and -1 if not. Binding before the thread starts lets a taken
  // port be reported from here.
  impl->port = wanted == 0 ? http.bind_to_any_port(kLoopback) : (http.bind_to_port(kLoopback, wanted) ? wanted : -1);
  if (impl->port <= 0) return Failed::Failure(fmt::format("cannot listen on {} port {}", kLoopback, wanted));
  impl->baseUrl = fmt::format("http://{}:{}", kLoopback, impl->port);
  // The thread uses impl's http by reference, so impl must outlive it: the timeout below joins the
  // thread, and otherwise the new Server takes impl over.
  impl->listener = std::thread([&http] { http.listen_after_bind(); });
  // Stopping a server that has not begun to listen would leave it running.
  for (int waited = 0; !http.is_running(); ++waited) {
    // Reached after 5000 sleeps of at least a millisecond each, so no sooner than five seconds.
    // The join must come before returning, since destroying a joinable std::thread terminates the
    // program.
    if (waited == kStartWaitMs) {
      http.stop();
      impl->listener.join();
      return Failed::Failure("the sandbox server did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  SandboxInfo("listening at {} (data in {})", impl->baseUrl, impl->settings.dataDir.string());
  return std::unique_ptr<Server>(new Server(std::move(impl)));
}

Server::Server(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Server::~Server() { Stop(); }

const std::string& Server::BaseUrl() const { return impl_->baseUrl; }
int Server::Port() const { return impl_->port; }
const ServerSettings& Server::Settings() const { return impl_->settings; }
FaultSwitch& Server::Faults() { return impl_->faults; }
int Server::SavesStored() const { return impl_->accounts->Stored(); }
OrderBook& Server::Orders() { return *impl_->orders; }
WelfareBook& Server::Welfare() { return impl_->welfare; }
SwitchFile& Server::Switches() { return impl_->switches; }
StorageGate& Server::Storage() { return impl_->storage; }

void Server::Stop() {
  // No joinable thread means the server was stopped already, so the destructor may follow an
  // explicit Stop.
  if (!impl_->listener.joinable()) return;
  {
    // Set under the mutex, or a waiter that had just read false but was not yet asleep would miss
    // the wake-up.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->stopped.notify_all();
  impl_->http.stop();
  impl_->listener.join();
}

}  // namespace sandbox
