/*
 * Runs the playground's web server: it loads a scene into a playground, answers HTTP requests
 * about it and stops on SIGINT or SIGTERM. The server's worker threads take the requests, but work
 * on the playground goes through a queue to the thread that called Serve, which also creates and
 * destroys the playground; page files are read on the worker itself. A stop has an order: the
 * queue is stopped first, then the server, then the open connections, and the playground goes
 * after both helper threads are joined.
 */
#include "ORXCamServe.h"
#include "ORXCamFile.h"
#include "ORXCamJson.h"
#include "ORXCamPlayground.h"
#include "ORXCamTool.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace orxcam {

namespace {

// Bounds of every request: the body of a step or a pointer action is a few hundred bytes.
constexpr std::size_t kMaxBody = 64 * 1024;
constexpr long kMaxPageFile = 4 << 20;
// A request waits this long for the host thread before it is answered 503.
constexpr auto kHostWait = std::chrono::seconds(20);
// Workers: the page keeps a few connections open; more than these queue in the kernel.
constexpr std::size_t kWorkers = 8;

// The one thread that runs host and module code (the host is single-threaded): requests queue
// their work to it and wait for its reply.
class HostQueue {
public:
  // Called on a server worker; on the thread that is in Run it would wait for itself until
  // kHostWait passed. Giving up after that time does not cancel the work: it stays queued or
  // running and its result is dropped. The work must therefore own what it uses from the request
  // and may refer only to what outlives the queue.
  Reply Call(std::function<Reply()> work) {
    auto spTask = std::make_shared<std::packaged_task<Reply()>>(std::move(work));
    std::future<Reply> result = spTask->get_future();
    {
      const std::lock_guard<std::mutex> lock(_mutex);
      if (_stopped) return ErrorReply(503, "the server is stopping");
      // Moved, not copied: the queue then holds the last reference, so clearing it destroys the
      // task and wakes the worker waiting on its future.
      _tasks.push_back(std::move(spTask));
    }
    _wake.notify_one();
    if (result.wait_for(kHostWait) != std::future_status::ready)
      return ErrorReply(503, "the host is busy: try again");
    try {
      return result.get();
    } catch (const std::future_error&) {
      // A task destroyed before it ran breaks its promise, and get throws future_error. That type
      // derives from std::exception, so this handler has to come first or a stop would be answered
      // 500.
      return ErrorReply(503, "the server is stopping");
    } catch (const std::exception& e) {
      // An exception thrown by the work is kept in the future and comes out here, on the worker,
      // so it does not end the host thread's loop.
      return ErrorReply(500, std::string("orxcam: ") + e.what());
    }
  }
  // Runs the queued work until Stop; what is still queued then is answered 503.
  void Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
      // The condition is tested under the lock, before waiting and after waking, so a task or a
      // stop that came before the wait is not missed.
      _wake.wait(lock, [this] { return _stopped || !_tasks.empty(); });
      // A stop wins over queued tasks. A task already running is finished first, since the flag is
      // looked at between tasks.
      if (_stopped) break;
      std::shared_ptr<std::packaged_task<Reply()>> spTask = std::move(_tasks.front());
      _tasks.pop_front();
      // Unlocked while the task runs, so that workers can queue more and Stop can set its flag
      // during a long step.
      lock.unlock();
      (*spTask)();
      lock.lock();
    }
    _tasks.clear();
  }
  // May be called more than once and from several threads: the flag is only ever set.
  void Stop() {
    {
      const std::lock_guard<std::mutex> lock(_mutex);
      _stopped = true;
    }
    _wake.notify_all();
  }

private:
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<std::packaged_task<Reply()>>> _tasks;
  bool _stopped = false;
};

void Send(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, reply.type.c_str());
  response.set_header("Cache-Control", "no-store");
}

// The extension is compared exactly, so "a.HTML" has no type. A null result makes PageFile answer
// 404.
const char* PageType(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".html") return "text/html; charset=utf-8";
  if (extension == ".js") return "application/javascript; charset=utf-8";
  if (extension == ".css") return "text/css; charset=utf-8";
  if (extension == ".png") return "image/png";
  if (extension == ".svg") return "image/svg+xml; charset=utf-8";
  return nullptr;
}

// A file of the page: a relative path inside the page's directory, after symbolic links too, of
// a known type; anything else is 404.
Reply PageFile(const std::filesystem::path& root, const std::string& requested) {
  const Reply missing = ErrorReply(404, "no such page file: " + requested);
  std::string name = requested == "/" ? "index.html" : requested.substr(1);
  if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos)
    return missing;
  const std::filesystem::path relative(name);
  // Joining an absolute path to the root would replace the root: "//etc/x" leaves "/etc/x" here.
  if (relative.is_absolute() || relative.has_root_name()) return missing;
  for (const std::filesystem::path& part : relative)
    if (part == "..") return missing;
  std::error_code error;
  // Resolves symbolic links and fails when the file does not exist. The root must already be
  // canonical, as Serve makes it, for the comparison below to hold.
  const std::filesystem::path file = std::filesystem::canonical(root / relative, error);
  if (error) return missing;
  // Compares whole path components, not characters: with the root /srv/web, the file
  // /srv/web2/a.js differs at the second name, so rootEnd stops short of the end and the file is
  // refused.
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  const char* pType = PageType(file);
  if (rootEnd != root.end() || !pType) return missing;
  try {
    return {200, ReadRegularFile(file.string(), kMaxPageFile, "a page file"), pType};
  } catch (const Error&) {
    return missing;
  }
}

// Ends the connections still open on the port once the server stopped listening: a worker waiting
// for a keep-alive connection's next request, or for the rest of a request, then reads the end of
// it at once instead of waiting for its timeout, and the server stops within moments.
void ShutDownConnections(int port) {
  std::error_code error;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator("/proc/self/fd", error)) {
    int fd = -1;
    try {
      fd = std::stoi(entry.path().filename().string());
    } catch (const std::exception&) {
      continue;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
    int local = -1;
    if (address.ss_family == AF_INET)
      local = ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    else if (address.ss_family == AF_INET6)
      local = ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    // An accepted connection has the listening port as its local port, which is how it is
    // recognised; sockets of other families keep -1 and do not match. The socket is shut down but
    // not closed, because its descriptor still belongs to the server, and a number closed here
    // could be reused while a worker holds it.
    if (local == port) shutdown(fd, SHUT_RDWR);
  }
}

// Compares the text as given, without resolving it. It decides whether Serve warns, not what may
// be bound.
bool IsLoopback(const std::string& address) {
  return address == "127.0.0.1" || address == "localhost" || address == "::1";
}

} // namespace

// The defaults are set before the options are added because capture_default_str copies the value
// at that moment into the help. The options write into args when the line is parsed, so args must
// live until then.
CLI::App* ConfigureServe(CLI::App& app, ServeArgs& args) {
  args.module = DefaultModulePath();
  args.web = ORXCAM_WEB_DIR;
  CLI::App* pServe = app.add_subcommand(
      "serve", "Serve the playground: the scene in the browser, used as a person uses it (every "
               "action is a session step), on http://127.0.0.1:PORT/ until Ctrl-C or SIGTERM");
  pServe
      ->add_option_function<std::string>(
          "--scene", [&args](const std::string& file) { args.scene = file; },
          "Scene file (JSON) instead of the embedded default scene (its session is not run)")
      ->type_name("FILE");
  pServe->add_option("--port", args.port, "Port to listen on; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  pServe
      ->add_option("--listen", args.listen,
                   "Address to listen on; another than the loopback makes the playground "
                   "reachable from other machines")
      ->type_name("ADDR")
      ->capture_default_str();
  pServe->add_option("--module", args.module, "The camera module plug-in to load")
      ->type_name("PATH")
      ->capture_default_str();
  pServe->add_option("--web", args.web, "The page's files")
      ->type_name("DIR")
      ->capture_default_str();
  return pServe;
}

int Serve(const ServeArgs& args, std::ostream& out, std::ostream& err) {
  // SIGINT and SIGTERM are waited for by one thread; every thread started here inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Must come before any thread is started: sigwait needs the signals blocked, and a thread with
  // them unblocked could receive one and end the process.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the browser has closed then fails with an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  std::error_code error;
  const std::filesystem::path web = std::filesystem::canonical(args.web, error);
  if (error) {
    err << "orxcam: serve: --web " << Printable(args.web) << ": " << error.message() << '\n';
    return 1;
  }
  // The steps' outputs (pictures of a properties step) go to a directory of this run's own.
  std::string pattern = (std::filesystem::temp_directory_path() / "orxcam-serve-XXXXXX").string();
  // mkdtemp replaces the six X in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) {
    err << "orxcam: serve: cannot make a directory for the session's outputs in "
        << Printable(std::filesystem::temp_directory_path().string()) << '\n';
    return 1;
  }
  const std::filesystem::path outputDir(pattern);
  // Declared before the playground, so it is destroyed after it, and the directory is removed on
  // the early returns below too.
  struct RemoveOutputs {
    std::filesystem::path dir;
    ~RemoveOutputs() {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
    }
  } removeOutputs{outputDir};

  std::unique_ptr<Playground> spPlayground;
  try {
    spPlayground = std::make_unique<Playground>(args.scene, args.module, outputDir, out, err);
  } catch (const InputError& e) {
    err << "orxcam: " << Printable(args.scene.value_or("default scene")) << ": "
        << Printable(e.what()) << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "orxcam: " << Printable(e.what()) << '\n';
    return 1;
  }
  Playground& playground = *spPlayground;
  HostQueue host;

  httplib::Server server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server.set_tcp_nodelay(true);
  // The library's default adds SO_REUSEPORT, with which a second server, or another program,
  // could take the same port and half the connections: the address is reused, the port is not
  // shared.
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.set_payload_max_length(kMaxBody);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  // An idle connection holds one of the kWorkers threads until this timeout, so 8 idle ones can
  // delay a new one by up to 5 seconds.
  server.set_keep_alive_timeout(5);
  server.set_keep_alive_max_count(1000);
  server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    // A reply that a route has already filled, such as a 503 from the queue, keeps its own
    // message.
    if (!response.body.empty()) return;
    std::string what = "malformed request";
    if (response.status == 404)
      what = "no such page or API: " + request.method + " " + request.path;
    if (response.status == 413)
      what = "the request body is larger than " + std::to_string(kMaxBody) + " bytes";
    if (response.status == 405) what = "method not allowed: " + request.method;
    Send(response, ErrorReply(response.status, what));
  });
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        Send(response, ErrorReply(500, "the request failed"));
      });

  auto onHost = [&host, &playground](std::function<Reply(Playground&)> work) {
    return [&host, &playground, work](const httplib::Request&, httplib::Response& response) {
      Send(response, host.Call([&playground, work] { return work(playground); }));
    };
  };
  server.Post("/api/step", [&](const httplib::Request& request, httplib::Response& response) {
    // The body is copied into the work: after a timeout the request is gone while the work may
    // still be queued. The query parameters below are copied for the same reason.
    Send(response, host.Call([&playground, body = request.body] { return playground.Step(body); }));
  });
  server.Post("/api/pointer", [&](const httplib::Request& request, httplib::Response& response) {
    Send(response,
         host.Call([&playground, body = request.body] { return playground.Pointer(body); }));
  });
  server.Get("/api/state", onHost([](Playground& p) { return p.State(); }));
  server.Get("/api/tree", onHost([](Playground& p) { return p.Tree(); }));
  server.Get("/api/log", [&](const httplib::Request&, httplib::Response& response) {
    Send(response, host.Call([&playground] { return playground.Log(); }));
    response.set_header("Content-Disposition", "attachment; filename=\"orxcam-session.json\"");
  });
  server.Get("/api/dump", onHost([](Playground& p) { return p.Dump(); }));
  server.Get("/api/view", [&](const httplib::Request& request, httplib::Response& response) {
    Send(response, host.Call([&playground, window = request.get_param_value("window")] {
      return playground.ViewSvg(window);
    }));
  });
  server.Get("/api/dialog", [&](const httplib::Request& request, httplib::Response& response) {
    Send(response, host.Call([&playground, page = request.get_param_value("page")] {
      return playground.DialogSvg(page);
    }));
  });
  server.Get("/api/menu", [&](const httplib::Request& request, httplib::Response& response) {
    Send(response, host.Call([&playground, camera = request.get_param_value("camera")] {
      return playground.Menu(camera);
    }));
  });
  // GET routes are tried in the order they are added, so this one stands after the known APIs and
  // before the page files; otherwise it would hide the former, or an unknown API would be looked
  // up as a file.
  server.Get("/api/.*", [](const httplib::Request& request, httplib::Response& response) {
    Send(response, ErrorReply(404, "no such API: GET " + request.path));
  });
  server.Get("/.*", [&web](const httplib::Request& request, httplib::Response& response) {
    Send(response, PageFile(web, request.path));
  });

  if (!IsLoopback(args.listen))
    Warn(err, "serve: listening on " + args.listen +
                  ": the playground is reachable from other machines");
  // Bound before the threads start, so that a failure can still return 1 and the port chosen for 0
  // is known for the printed address and for ShutDownConnections.
  const int port = args.port == 0 ? server.bind_to_any_port(args.listen)
                                  : (server.bind_to_port(args.listen, args.port) ? args.port : -1);
  if (port <= 0) {
    err << "orxcam: serve: cannot listen on " << Printable(args.listen) << ":"
        << (args.port == 0 ? std::string("a free port") : std::to_string(args.port)) << '\n';
    return 1;
  }
  const bool v6 = args.listen.find(':') != std::string::npos;
  out << "serving http://" << (v6 ? "[" : "") << args.listen << (v6 ? "]" : "") << ":" << port
      << "/" << std::endl;

  std::atomic<bool> signalled = false;
  std::thread listener([&] {
    server.listen_after_bind();
    // If the server ends without a signal, this lets Run return; after a signal it repeats a stop
    // already made.
    host.Stop();
  });
  std::thread signals([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Set before host.Stop, so the main thread sees it once Run has returned because of this
    // signal.
    signalled = true;
    host.Stop();
    server.stop();
    ShutDownConnections(port);
  });
  host.Run();
  // The server waits for its workers before it returns. Those waiting in Call are released by Run
  // clearing the queue, so the join comes after Run.
  listener.join();
  // A server that ended by itself: the waiting thread is woken as a signal would.
  if (!signalled) pthread_kill(signals.native_handle(), SIGTERM);
  signals.join();
  const std::size_t steps = playground.Steps().size();
  // No other thread can use the playground now. It is destroyed here, not at the end of the
  // function, so that this comes before the report; its steps are counted first.
  spPlayground.reset();
  ReportModuleFaults(err);
  out << "orxcam: stopped after " << steps << (steps == 1 ? " step" : " steps") << std::endl;
  return 0;
}

} // namespace orxcam
