// Outputs are written whole: each file is written beside its target and renamed into place, so a
// write that fails says why, fails the run, and leaves the old file as it was (or none), with no
// partial file beside it.
#include "ORXCamToolTest.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// One output of a run, written to the given file; the others go nowhere (no session: the session
// would write beside --output).
struct Output {
  const char* name;
  void (*set)(orxcam::Args& args, const std::string& file);
  const char* extension; // what the file's name ends in
};
const Output kOutputs[] = {
    {"picture", [](orxcam::Args& a, const std::string& file) { a.output = file; }, ".png"},
    {"dump",
     [](orxcam::Args& a, const std::string& file) {
       a.output = "/dev/null";
       a.dumpReps = file;
     },
     ".json"},
    {"glTF",
     [](orxcam::Args& a, const std::string& file) {
       a.output = "/dev/null";
       a.exportGltf = file;
     },
     ".gltf"},
};

std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Listing(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  return names;
}

// Runs orxcam in a child process that first calls restrict; its exit status (128 + the signal
// when a signal ended it) and what it wrote on stderr.
std::pair<int, std::string> RunInChild(const orxcam::Args& args,
                                       const std::function<bool()>& restrict) {
  int channel[2];
  if (::pipe(channel) != 0) return {-1, "no pipe"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(channel[0]);
    if (!restrict()) ::_exit(99);
    std::ostringstream out, err;
    const int status = orxcam::Run(args, out, err);
    const std::string text = err.str();
    if (::write(channel[1], text.data(), text.size()) < 0) ::_exit(98);
    ::_exit(status);
  }
  ::close(channel[1]);
  std::string err;
  char buffer[512];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    err.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), err};
}

// A device that takes no byte: each output fails with the device's reason, and the run does not
// say that it wrote it.
TEST_F(OrxcamTest, OutputToAFullDeviceFailsTheRunAndSaysWhy) {
  for (const Output& output : kOutputs) {
    SCOPED_TRACE(output.name);
    orxcam::Args args = ArgsHere();
    args.scene = Write("scene.json", TwoCameraScene());
    output.set(args, "/dev/full");
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(err, "orxcam: cannot write /dev/full: No space left on device\n");
    EXPECT_EQ(out.find("to /dev/full"), std::string::npos) << out;
  }
}

// A file-size limit below the output's size, or a directory the run may not write in: the write
// fails, the old file (or none) stays, and nothing else is left in the directory.
TEST_F(OrxcamTest, FailedWriteLeavesTheOldFileOrNone) {
  struct Failure {
    const char* name;
    std::function<bool()> restrict; // in the child, before the run
    bool readOnlyDirectory;
    const char* reason;
  };
  const Failure failures[] = {
      {"file-size limit",
       [] {
         // Past the limit a write fails with EFBIG instead of the signal ending the process.
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{512, 512};
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       false, "File too large"},
      {"read-only directory",
       [] {
         // Root writes anywhere: the run is made as nobody.
         return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
       },
       true, "Permission denied"},
  };
  // The unprivileged run cannot reach the module where the checkout may lie (root's home is
  // closed to others): it loads a copy from the test's own directory, open to all.
  const std::filesystem::path open = PathOf("open-to-all");
  std::filesystem::create_directory(open);
  std::filesystem::copy_file(orxcam::DefaultModulePath(), open / "module.so");
  for (const auto& path : {std::filesystem::path(PathOf("")), open, open / "module.so"})
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                  std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                  std::filesystem::perms::others_exec);
  for (const Failure& failure : failures)
    for (const Output& output : kOutputs)
      for (const bool old : {true, false}) {
        SCOPED_TRACE(std::string(failure.name) + ", " + output.name +
                     (old ? ", over an old file" : ", no old file"));
        const std::string directory = PathOf(std::string("out-") + output.name);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directory(directory);
        const std::string name = std::string("file") + output.extension;
        const std::string file = directory + "/" + name;
        if (old) std::ofstream(file) << "old";
        if (failure.readOnlyDirectory) ::chmod(directory.c_str(), 0555);
        orxcam::Args args = ArgsHere();
        args.scene = Write("scene.json", TwoCameraScene());
        output.set(args, file);
        if (failure.readOnlyDirectory) args.module = (open / "module.so").string();

        const auto [status, message] = RunInChild(args, failure.restrict);
        ::chmod(directory.c_str(), 0755);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(message, "orxcam: cannot write " + file + ": " + failure.reason + "\n");
        EXPECT_EQ(Listing(directory),
                  old ? std::vector<std::string>{name} : std::vector<std::string>{});
        if (old) {
          EXPECT_EQ(Content(file), "old");
        }
      }
}

// Written whole, an output replaces the old file (keeping its mode), and a symbolic link keeps
// pointing at the file it names.
TEST_F(OrxcamTest, OutputReplacesTheOldFileAndFollowsALink) {
  const std::string real = Write("real.json", "old");
  ::chmod(real.c_str(), 0640);
  const std::string link = PathOf("link.json");
  std::filesystem::create_symlink(real, link);
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", TwoCameraScene());
  args.dumpReps = link;
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadJson(real)["reps"].size(), 1u);
  EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

} // namespace
