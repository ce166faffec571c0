/*
 * Checks that saved values outlive the Store that wrote them, through damage to the file, a full
 * disk, a blocked folder and a kill in the middle of a flush. Stores opened in turn on one path
 * stand for separate runs of the game. The log is read to see what was reported, and each test has
 * a scratch folder of its own.
 */
#include "platform/system/store.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "platform/system/files.h"
#include "platform/test_world.h"
#include "scratch_folder.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StoreTest : testing::Test {
  // The Store dies at the end of the statement, which must be enough to write the value, as
  // nothing flushes it.
  void saveLevel(int level) { Store(file).setInt("level", level); }
  int savedLevel() { return Store(file).getInt("level"); }
  std::vector<std::string> logged() { return events.take(EventKind::log); }

  ScratchFolder folder;
  const std::string file = folder / "data/save.json";
  EventRecord events;
  Log log{[this](EventKind kind, std::string_view detail) { events.add(kind, detail); }};
};

TEST_F(StoreTest, KeepsItsValuesFromOneRunToTheNext) {
  {
    Store first(file);
    first.setInt("score", 2147483647);
    first.setFloat("speed", 0.1f);
    first.setInt("an \"odd\"\nkey", -3);
  }
  EXPECT_EQ(events.count(EventKind::store, "speed 0.1"), 1);
  {
    Store second(file);
    EXPECT_EQ(second.getInt("score"), 2147483647);
    EXPECT_EQ(second.getFloat("speed"), 0.1f);
    EXPECT_EQ(second.getInt("an \"odd\"\nkey"), -3);
    second.deleteAll();
  }
  EXPECT_FALSE(Store(file).has("score"));
  EXPECT_THAT(logged(), IsEmpty());
}

TEST_F(StoreTest, ANumberThatDoesNotFitReadsAsTheFallback) {
  folder.write("data/save.json", R"({"half": 0.5, "huge": 1e300, "whole": 3})");
  Store store(file);
  EXPECT_EQ(store.getInt("half", 7), 7);
  EXPECT_EQ(store.getInt("huge"), 0);
  EXPECT_EQ(store.getFloat("huge"), 0);
  store.setFloat("whole", NAN);
  EXPECT_EQ(store.getFloat("whole"), 3);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodOneUsed) {
  saveLevel(5);
  const std::string whole = *readFile(file);
  const std::string damages[] = {whole.substr(0, whole.size() - 3), "", "\xff\x01 junk", "[1]", R"({"level": "x"})",
                                 std::string(100'000, '[')};
  int number = 0;
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(++number);
    folder.write("data/save.json", damaged);
    EXPECT_EQ(savedLevel(), 5);
    // The second read must find the good copy without another complaint, so the log holds one line
    // for both.
    EXPECT_EQ(savedLevel(), 5);
    EXPECT_THAT(logged(), ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(readFile(file + ".damaged-" + std::to_string(number)), damaged);
  }
}

TEST_F(StoreTest, AFullDiskLeavesTheOldFileAndIsTriedAgain) {
  saveLevel(1);
  const auto before = readFile(file);
  Store store(file);
  store.setInt("level", 2);

  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops, to 4 bytes, so it can be raised again. The signal has to be
  // ignored, as by default it would end the process instead of letting the write fail.
  const rlimit full{4, roomy.rlim_max};
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.flush();
  setrlimit(RLIMIT_FSIZE, &roomy);
  signal(SIGXFSZ, handler);

  EXPECT_THAT(logged(), ElementsAre(HasSubstr("can't save")));
  EXPECT_EQ(readFile(file), before);
  // Nothing was set since, so the failed flush must have kept the change for this one.
  store.flush();
  EXPECT_THAT(*readFile(file), HasSubstr("2"));
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsLogged) {
  folder.write("data", "a file in the folder's place");
  Store store(file);
  store.setInt("level", 2);
  store.flush();
  EXPECT_THAT(logged(), ElementsAre(HasSubstr("can't save")));
  EXPECT_EQ(store.getInt("level"), 2);
}

TEST_F(StoreTest, AProcessKilledWhileFlushingLeavesAWholeSave) {
  constexpr int kKeys = 50;
  const auto advance = [](Store& store) {
    const int next = store.getInt("0") + 1;
    // All keys get the same number, so a save that mixes two rounds shows as keys that differ.
    for (int key = 0; key < kKeys; ++key) store.setInt(std::to_string(key), next);
    store.flush();
  };

  int last = 0;
  for (int round = 0; round < 200; ++round) {
    int flushed[2];
    ASSERT_EQ(pipe(flushed), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Store store(file);
      advance(store);
      close(flushed[1]);
      for (;;) advance(store);
    }
    // The read below ends only when no write end is open, so the parent has to close its own. It
    // then returns 0 once the child has finished its first flush.
    close(flushed[1]);
    char none;
    EXPECT_EQ(read(flushed[0], &none, 1), 0);
    close(flushed[0]);
    // Delays from 0 to 199 * 15 = 2985 microseconds let the kill fall at different points of the
    // child's work.
    usleep(round * 15);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const Store left(file);
    ASSERT_THAT(logged(), IsEmpty()) << "round " << round;
    ASSERT_GT(left.getInt("0"), last);
    last = left.getInt("0");
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(left.getInt(std::to_string(key)), last);
  }
}

}  // namespace
}  // namespace lark
