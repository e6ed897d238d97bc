// Opening and saving a full project (every list at capacity), each beside the
// limit it is held against, measured in the same run:
//   open: reading the same bytes and decoding them whole with one CP932 converter;
//   save: encoding the same text with one CP932 converter and writing the bytes.
// The files lie in memory (/dev/shm where there is one), so that both sides
// measure the program's work and not the disk: the save goes through QSaveFile,
// which also syncs the file to the disk, a wait the plain write of the limit
// does not have.
// Each of BM_OpenProject and BM_SaveProject also reports the median of its own
// runs (median_us), that of its limit run after each of them (limit_us) and the
// ratio of the two.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "FullLists.h"
#include "model/ProjectData.h"
#include "file/ProjectFile.h"
#include "model/ProjectImage.h"

namespace {

constexpr const char* kCodec = "windows-31j";

// The ends of every wall and opening in the order the editors store them
// (along X X1 <= X2, along Y Y1 >= Y2): the loader refuses the reverse.
template <class Family>
void OrderEnds(Family& lists) {
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY})
      for (auto& r : lists[f][d]) {
        if (d == DirX && r.X1 > r.X2) std::swap(r.X1, r.X2);
        if (d == DirY && r.Y1 < r.Y2) std::swap(r.Y1, r.Y2);
      }
}

// A project with every list full, as the editors could have written it.
std::unique_ptr<ProjectData> FullProject() {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coord(32, 896);
  FillEveryList(*p, [&] { return coord(rng); }, QStringLiteral("洋室%1～収納"));
  OrderEnds(p->PanelWalls);
  OrderEnds(p->Braces);
  OrderEnds(p->MudWalls);
  OrderEnds(p->PanelQuasiWalls);
  OrderEnds(p->PlanWalls);
  OrderEnds(p->Openings);
  for (int s = 0; s <= 120; ++s) p->GeneralItemsText[s] = QStringLiteral("0");
  p->GeneralItemsText[1] = QStringLiteral("山田　太郎");
  p->GeneralItemsText[3] = QStringLiteral("満杯邸新築工事");
  for (int k = 1; k <= 4; ++k) p->PanelWallMultiplier[k] = 1.5 * k;
  BuildImageFromProject(*p);
  return p;
}

QString TempTemplate() {
  const QString shm = QStringLiteral("/dev/shm");
  const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
  return base + QStringLiteral("/horunda-bench-XXXXXX");
}

struct Setup {
  QTemporaryDir dir{TempTemplate()};
  std::unique_ptr<ProjectData> project = FullProject();
  QString path = dir.filePath(QStringLiteral("full.jk2"));
  QString limitPath = dir.filePath(QStringLiteral("limit.jk2"));
  QByteArray bytes;
  QString text;  // the file decoded: what the save encodes

  Setup() {
    QString error;
    if (!WriteProjectFile(path, *project, &error)) throw std::runtime_error(error.toStdString());
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    bytes = f.readAll();
    QStringDecoder d(kCodec, QStringConverter::Flag::Stateless);
    text = d.decode(bytes);
  }
};

Setup& S() {
  static Setup s;
  return s;
}

// glibc's allocator moves its threshold for taking large blocks straight from
// the system as blocks come and go, and a block taken that way costs its page
// faults anew each time: a benchmark would then measure where that threshold
// happens to lie. It is fixed here, for the limits and the program alike.
const bool kFixedAllocator = [] {
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  return true;
}();

// The limits.
void ReadAndDecode() {
  QFile f(S().path);
  f.open(QIODevice::ReadOnly);
  const QByteArray b = f.readAll();
  QStringDecoder d(kCodec, QStringConverter::Flag::Stateless);
  QString s = d.decode(b);
  benchmark::DoNotOptimize(s);
}

void EncodeAndWrite() {
  QStringEncoder e(kCodec, QStringConverter::Flag::Stateless);
  const QByteArray b = e.encode(S().text);
  QFile f(S().limitPath);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(b);
  f.close();
}

// What the open command does in the core: a copy of the project with the reset
// applied, the file read into it, converted and checked.
void OpenProject(const ProjectData& current) {
  auto loaded = std::make_unique<ProjectData>();
  ProjectFileError error;
  if (!LoadProjectFile(S().path, current, *loaded, &error))
    throw std::runtime_error(error.Reason.toStdString());
  benchmark::DoNotOptimize(loaded.get());
}

// What a save does in the core: build the image, encode and write it.
void SaveProject(ProjectData& p) {
  BuildImageFromProject(p);
  QString error;
  if (!WriteProjectFile(S().path, p, &error)) throw std::runtime_error(error.toStdString());
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double Micros(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Runs the measured loop and reports the limit beside it. The limit runs once
// after every run of the operation (outside the measured time), so that both
// see the same machine: the ratio is that of their medians.
template <class Op, class Limit>
void MeasureAgainst(benchmark::State& state, Op&& op, Limit&& limit) {
  limit();  // warm
  std::vector<double> ops, limits;
  for (auto _ : state) {
    ops.push_back(Micros(op));
    state.PauseTiming();
    limits.push_back(Micros(limit));
    state.ResumeTiming();
  }
  const double limitMicros = Median(limits);
  state.counters["median_us"] = Median(ops);
  state.counters["limit_us"] = limitMicros;
  state.counters["ratio"] = Median(ops) / limitMicros;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * S().bytes.size());
}

void BM_OpenLimit_ReadAndDecode(benchmark::State& state) {
  for (auto _ : state) ReadAndDecode();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * S().bytes.size());
}

void BM_OpenProject(benchmark::State& state) {
  auto current = FullProject();
  MeasureAgainst(state, [&] { OpenProject(*current); }, ReadAndDecode);
}

void BM_SaveLimit_EncodeAndWrite(benchmark::State& state) {
  for (auto _ : state) EncodeAndWrite();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * S().bytes.size());
}

void BM_SaveProject(benchmark::State& state) {
  auto p = FullProject();
  MeasureAgainst(state, [&] { SaveProject(*p); }, EncodeAndWrite);
}

}  // namespace

BENCHMARK(BM_OpenLimit_ReadAndDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLimit_EncodeAndWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMicrosecond);
