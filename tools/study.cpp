// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/study.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

#include "form/inputs.h"
#include "io/checked_output.h"
#include "io/partial_file.h"
#include "io/trace_number.h"
#include "model/model_state.h"
#include "model/number_text.h"
#include "tools/batch_run.h"
#include "tools/study_parts.h"
#include "tools/variation.h"

namespace orlek2 {
namespace {

// A usage error as orlek2-run reports it: the problem, then the usage.
void WriteUsageError(std::ostream& err, std::string_view problem) {
    err << "orlek2-run: " << problem << "\n" << RunUsage() << kStudyUsage;
}

// More threads than this only cost memory; a larger --jobs runs this many.
constexpr std::uint64_t kMaxJobs = 1024;

// The columns of the outcome after status and reason, t_end to LXls.
constexpr std::size_t SummaryColumns() {
    std::size_t commas = 0;
    for (const char* c = kOutcomeHeader; *c; ++c) commas += *c == ',';
    return commas - 1;
}

// A number as the runner's CSV writes it: 17 significant digits, a point.
void AppendNumber(std::string& row, double value) {
    char buffer[40];
    row.append(buffer, FormatTraceNumber(buffer, buffer + sizeof buffer, value));
}

// The outcome of one run, gathered display by display.
class Summary : public DisplayWatcher {
public:
    // The run ends at the display after cancel or stop is set. kineticOnly:
    // «VSlk=VX+VZ», the book/sheet contact without a static regime.
    Summary(const std::atomic<bool>& cancel, const std::atomic<bool>& stop, bool kineticOnly)
        : cancel_(cancel), stop_(stop), kineticOnly_(kineticOnly) {}

    bool Display(const ModelState& s) override {
        ++displays_;
        tEnd_ = s.t;
        if (!tSlip_ && Slides(s)) tSlip_ = s.t;
        if (!tTable_ && s.NsL + s.NsP > 0) tTable_ = s.t;
        fikMax_ = std::max(fikMax_, std::fabs(s.fik));
        pi_ = s.Pi;
        Ek_ = s.Ek;
        EXlk_ = s.EXlk;
        EXls_ = s.EXls;
        EZlk_ = s.EZlk;
        LXlk_ = s.LXlk;
        LXls_ = s.LXls;
        return !cancel_.load(std::memory_order_relaxed) && !stop_.load(std::memory_order_relaxed);
    }

    // ",t_end,t_slip,...,LXls": empty cells when the run reached no display.
    void AppendTo(std::string& row) const {
        if (displays_ == 0) {
            row.append(SummaryColumns(), ',');
            return;
        }
        for (const std::optional<double>& v : {std::optional<double>(tEnd_), tSlip_, tTable_}) {
            row += ',';
            if (v) AppendNumber(row, *v);
        }
        // Degrees as the window's field shows the angle.
        for (const double v : {fikMax_ * 180 / pi_, Ek_, EXlk_, EXls_, EZlk_, LXlk_, LXls_}) {
            row += ',';
            AppendNumber(row, v);
        }
    }

private:
    // Whether the book slides on the sheet: the contact carries a load (Nl,
    // the normal force the friction law uses) and, in the static model, the
    // pre-sliding displacement |Slk| is at its limit S0lk; with kinetic
    // friction only, the book moves relative to the sheet along x or z.
    bool Slides(const ModelState& s) const {
        if (!(s.Nl > 0)) return false;
        if (kineticOnly_) return s.Vl - s.VXk != 0 || s.VZk != 0;
        return std::fabs(s.Slk) >= s.S0lk;
    }

    const std::atomic<bool>& cancel_;
    const std::atomic<bool>& stop_;
    const bool kineticOnly_;
    long long displays_ = 0;
    double tEnd_ = 0;
    std::optional<double> tSlip_, tTable_;
    double fikMax_ = 0, pi_ = 0;
    double Ek_ = 0, EXlk_ = 0, EXls_ = 0, EZlk_ = 0, LXlk_ = 0, LXls_ = 0;
};

struct Study {
    std::vector<Variation> variations;
    std::vector<Input> varied;  // the input of each variation
    std::uint64_t points = 0;
    std::vector<std::string> base;  // the arguments every point shares
    BatchConfig config;             // what they set: every point runs this with its values
    std::uint64_t jobs = 1;

    // --shard=I/N: part I of N; the whole grid without it.
    std::uint64_t part = 1, parts = 1;
    bool count = false;   // --count: the number of points, nothing run
    std::string output;   // --output=FILE, empty for the standard output
    bool resume = false;  // --resume: go on from FILE.partial
    bool merge = false;   // --merge PART...: the parts checked and joined
    std::vector<std::string> partFiles;
    double progressEvery = 0;  // --progress=SECONDS, 0 when not given
};

// Runs point `index` of the grid and returns its row, line end included.
std::string RunPoint(const Study& study, std::uint64_t index, const std::atomic<bool>& cancel,
                     const std::atomic<bool>& stop) {
    // The point's value of each input, the last variation varying fastest.
    std::vector<std::uint64_t> at(study.variations.size());
    for (std::size_t k = study.variations.size(); k-- > 0;) {
        at[k] = index % study.variations[k].Count();
        index /= study.variations[k].Count();
    }
    std::string row;
    for (std::size_t k = 0; k < study.variations.size(); ++k) {
        row += study.variations[k].Cell(at[k]);
        row += ',';
    }

    Summary summary(cancel, stop, study.config.settings.options.kineticOnly);
    RunOutcome outcome;
    try {
        BatchConfig config = study.config;
        for (std::size_t k = 0; k < study.variations.size(); ++k)
            config.settings.texts[study.varied[k]] = study.variations[k].Text(at[k]);
        outcome = RunExperiment(config, nullptr, &summary);
    } catch (const std::exception& e) {
        outcome = {kExitRunError, std::string("internal error: ") + e.what()};
    }
    row += std::to_string(outcome.code);
    row += ',';
    if (outcome.code != kExitOk) row += CsvCell(outcome.reason);
    summary.AppendTo(row);
    row += '\n';
    return row;
}

std::string Duration(double seconds) {
    if (seconds < 9.95) {
        const long long tenths = std::llround(seconds * 10);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
    }
    const long long s = std::llround(seconds);
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + std::to_string(s / 60 % 60) + " min";
}

// The progress line: points done of the total, time elapsed and left. Off a
// terminal (every > 0) one line at a time; on one, a line that rewrites itself.
// The time left is reckoned from the points this process ran, done - before.
void ShowProgress(std::ostream& err, std::uint64_t done, std::uint64_t before, std::uint64_t total, double elapsed,
                  bool lines) {
    std::string line = std::string(lines ? "" : "\r") + "orlek2-run: " + std::to_string(done) + " of " +
                       std::to_string(total) + " points, " + Duration(elapsed) + " elapsed";
    if (done > before && done < total)
        line += ", about " +
                Duration(elapsed / static_cast<double>(done - before) * static_cast<double>(total - done)) +
                " left";
    if (lines)
        line += "\n";
    else
        line += "    ";  // covers the end of a longer line before it
    err << line << std::flush;
}

// A whole number written in decimal digits only.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// Splits the arguments into the study's and the points' own. Returns an exit
// code when they are wrong, nothing when the study can run.
std::optional<int> ReadStudy(const std::vector<std::string>& args, Study& study, std::ostream& err) {
    std::optional<std::uint64_t> jobs;
    bool shard = false, merging = false;
    for (const std::string& arg : args) {
        const std::string_view a = arg;
        if (a == "--vary" || a.rfind("--vary=", 0) == 0) {
            std::string problem;
            std::optional<Variation> variation = ParseVary(a.substr(std::min<std::size_t>(a.size(), 7)), &problem);
            if (!variation) {
                err << "orlek2-run: " << arg << ": " << problem << "\n";
                return kExitBadInput;
            }
            for (const Variation& other : study.variations) {
                if (other.name == variation->name) {
                    err << "orlek2-run: " << variation->name << " is varied twice\n";
                    return kExitBadInput;
                }
            }
            study.varied.push_back(*FindInput(variation->name));
            study.variations.push_back(std::move(*variation));
        } else if (a == "--jobs" || a.rfind("--jobs=", 0) == 0) {
            const std::string_view value = a.substr(std::min<std::size_t>(a.size(), 7));
            std::uint64_t n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size() || n < 1) {
                WriteUsageError(err, "--jobs needs a positive whole number");
                return kExitUsage;
            }
            jobs = n;
        } else if (a.rfind("--shard=", 0) == 0) {
            const std::string_view value = a.substr(8);
            const std::size_t slash = value.find('/');
            const std::optional<std::uint64_t> part = WholeNumber(value.substr(0, slash));
            const std::optional<std::uint64_t> parts =
                slash == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(slash + 1));
            if (!part || !parts || *part < 1 || *part > *parts || *parts > kMaxStudyPoints) {
                WriteUsageError(err, "--shard needs I/N, whole numbers with 1 <= I <= N <= " +
                                         std::to_string(kMaxStudyPoints));
                return kExitUsage;
            }
            study.part = *part;
            study.parts = *parts;
            shard = true;
        } else if (a == "--count") {
            study.count = true;
        } else if (a.rfind("--output=", 0) == 0) {
            study.output = a.substr(9);
            if (study.output.empty()) {
                WriteUsageError(err, "--output needs a file name");
                return kExitUsage;
            }
        } else if (a == "--resume") {
            study.resume = true;
        } else if (a == "--merge") {
            study.merge = true;
            merging = true;
        } else if (a.rfind("--progress=", 0) == 0) {
            const std::optional<double> seconds = ParseNumber(a.substr(11));
            if (!seconds || !(*seconds > 0) || *seconds > 1e6) {
                WriteUsageError(err, "--progress needs a number of seconds, more than 0");
                return kExitUsage;
            }
            study.progressEvery = *seconds;
        } else if (merging && a.rfind("--", 0) != 0) {
            study.partFiles.push_back(arg);
        } else {
            study.base.push_back(arg);
        }
    }
    // What goes together and what does not.
    const char* wrong = nullptr;
    if (study.resume && study.output.empty())
        wrong = "--resume needs --output=FILE";
    else if (study.merge && shard)
        wrong = "--merge joins the parts of the whole study: no --shard with it";
    else if (study.merge && (study.resume || study.count))
        wrong = "--merge cannot be used with --resume or --count";
    else if (study.merge && study.partFiles.empty())
        wrong = "--merge needs the parts' files after it";
    if (wrong) {
        WriteUsageError(err, wrong);
        return kExitUsage;
    }
    if (const std::string problem = UsageProblem(study.base); !problem.empty()) {
        WriteUsageError(err, problem);
        return kExitUsage;
    }
    // A varied input set as well: one of the two is a mistake.
    for (const std::string& arg : study.base) {
        for (const Variation& variation : study.variations) {
            if (arg.rfind(variation.name + "=", 0) == 0) {
                err << "orlek2-run: " << variation.name << " is both set by " << arg << " and varied\n";
                return kExitBadInput;
            }
        }
    }
    std::string problem;
    const std::optional<std::uint64_t> points = GridSize(study.variations, &problem);
    if (!points) {
        err << "orlek2-run: " << problem << "\n";
        return kExitBadInput;
    }
    study.points = *points;
    // The file the arguments name is read once, for every point, and what
    // the points share is checked once: a file that cannot be read, or a
    // fixed input that every point would fail on, ends the study here as it
    // would end the single run.
    if (ReadRunArgs(study.base, study.config, problem) != kExitOk ||
        !(problem = CommonProblem(study.config, study.varied)).empty()) {
        err << "orlek2-run: " << problem << "\n";
        return kExitBadInput;
    }
    if (!jobs) jobs = std::max(1u, std::thread::hardware_concurrency());
    study.jobs = std::min({*jobs, study.points, kMaxJobs});
    return std::nullopt;
}

// The points run on study.jobs threads, each taking the next batch of points
// of the grid; the calling thread writes the rows in grid order, a batch at a
// time. A batch is as many points as take about kBatchTime by the points run
// so far (one point while none has), and never more than an even share of what
// is left, so that the last batches still go round every thread. A thread
// takes a batch only while fewer than `window` batches are taken and not yet
// written, so the finished rows that wait stay bounded however many points
// there are. Each written batch frees one place and wakes one waiting thread;
// a finished batch wakes the writer only when it is the one it waits for.
// Once stop is set, the runs end at their next display, the threads take no
// more batches, each wakes the writer as it finishes, and the writer stops.
class Pool {
public:
    // Runs the points of range; their rows go to out, or, when file is given,
    // to the file, whole rows at a time, at least every kFileTime. `before`
    // points of the part (of `total`) were done before range.first.
    Pool(const Study& study, PointRange range, std::ostream& out, PartialFile* file, std::ostream& err,
         bool progress, const std::atomic<bool>& stop, std::uint64_t before = 0, std::uint64_t total = 0)
        : study_(study),
          end_(range.end),
          out_(out),
          file_(file),
          err_(err),
          progress_(progress || study.progressEvery > 0),
          lines_(study.progressEvery > 0),
          before_(before),
          total_(total ? total : range.Size()),
          window_(2 * study.jobs),
          next_(range.first),
          written_(range.first),
          first_(range.first),
          stop_(stop) {}

    int Run() {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        try {
            for (std::uint64_t k = 0; k < study_.jobs; ++k) threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // Fewer threads than asked for: those that started do the work.
            if (threads.empty()) {
                err_ << "orlek2-run: cannot start a thread for the study\n";
                return kExitRunError;
            }
        }
        {
            std::lock_guard lock(mutex_);
            threads_ = threads.size();
        }

        int code = kExitOk;
        // When the progress line was last written, s: off a terminal the first
        // comes after the interval.
        double shown = lines_ ? 0 : -1;
        // On a terminal at most ten lines a second, and the last one.
        const double every = lines_ ? study_.progressEvery : 0.1;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::duration<double>(lines_ ? std::clamp(every, 0.001, 0.25) : 0.25));
        std::unique_lock lock(mutex_);
        while (written_ < end_) {
            const bool ready = batchDone_.wait_for(lock, wait, [&] {
                return done_.count(written_) != 0 || stop_;
            });
            if (stop_) {
                code = kExitRunError;
                break;
            }
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (ready) {
                const auto batch = done_.find(written_);
                const std::string rows = std::move(batch->second.rows);
                written_ += batch->second.points;
                done_.erase(batch);
                --pending_;
                lock.unlock();
                spaceFree_.notify_one();
                const bool ok = Write(rows, elapsed, written_ == end_);
                lock.lock();
                if (!ok) {
                    code = kExitWriteError;
                    break;
                }
            }
            if (progress_ && (elapsed - shown >= every || written_ == end_)) {
                ShowProgress(err_, written_ - first_ + before_, before_, total_, elapsed, lines_);
                shown = elapsed;
            }
        }
        cancel_ = true;
        lock.unlock();
        spaceFree_.notify_all();
        for (std::thread& t : threads) t.join();

        // The rows done before a stop are whole: they stay in the file.
        if (file_ && code != kExitWriteError && !Flush()) code = kExitWriteError;
        if (progress_ && !lines_) err_ << "\n";
        if (!file_ && code == kExitOk && !FlushChecked(out_)) code = kExitWriteError;
        if (code == kExitWriteError) {
            if (file_)
                err_ << "orlek2-run: cannot write the summary: " << file_->Growing() << ": " << fileError_.What()
                     << "\n";
            else
                err_ << "orlek2-run: cannot write the summary: " << OutputError(out_) << "\n";
        }
        return code;
    }

private:
    // A batch's wall time to aim at: long beside the two locks and the wake-up
    // it costs, short beside a study.
    static constexpr std::chrono::nanoseconds kBatchTime = std::chrono::milliseconds(2);

    struct Batch {
        std::uint64_t points = 0;
        std::string rows;
    };

    // The size of the next batch, under the lock.
    std::uint64_t BatchPoints() const {
        const std::uint64_t left = end_ - next_;
        if (pointsRun_ == 0) return 1;
        const double perPoint = static_cast<double>(timeRun_.count()) / static_cast<double>(pointsRun_);
        const double byTime = static_cast<double>(kBatchTime.count()) / std::max(perPoint, 1.0);
        const std::uint64_t share = std::max<std::uint64_t>(1, left / (4 * threads_));
        return std::clamp<std::uint64_t>(static_cast<std::uint64_t>(byTime), 1, share);
    }

    void Work() {
        for (;;) {
            std::uint64_t first, points;
            {
                std::unique_lock lock(mutex_);
                spaceFree_.wait(lock, [&] { return cancel_ || next_ >= end_ || pending_ < window_; });
                if (cancel_ || next_ >= end_) return;
                if (stop_) {
                    batchDone_.notify_one();
                    return;
                }
                first = next_;
                points = BatchPoints();
                next_ += points;
                ++pending_;
            }
            const auto begin = std::chrono::steady_clock::now();
            Batch batch{points, {}};
            for (std::uint64_t index = first; index < first + points; ++index)
                batch.rows += RunPoint(study_, index, cancel_, stop_);
            const auto time = std::chrono::steady_clock::now() - begin;
            bool awaited;
            {
                std::lock_guard lock(mutex_);
                timeRun_ += std::chrono::duration_cast<std::chrono::nanoseconds>(time);
                pointsRun_ += points;
                awaited = first == written_;
                done_.emplace(first, std::move(batch));
            }
            if (awaited || stop_) batchDone_.notify_one();
        }
    }

    // A file gets its rows gathered and written whole, at least every
    // kFileTime and at the end; false once a write has failed.
    bool Write(const std::string& rows, double elapsed, bool last) {
        if (!file_) {
            out_ << rows;
            return static_cast<bool>(out_);
        }
        gathered_ += rows;
        if (last || gathered_.size() >= (1u << 16) || elapsed - flushed_ >= kFileTime) {
            flushed_ = elapsed;
            return Flush();
        }
        return true;
    }
    bool Flush() {
        if (gathered_.empty()) return true;
        fileError_ = file_->Append(gathered_);
        gathered_.clear();
        return !fileError_;
    }

    static constexpr double kFileTime = 0.2;  // s

    const Study& study_;
    const std::uint64_t end_;
    std::ostream& out_;
    PartialFile* file_;
    std::ostream& err_;
    const bool progress_, lines_;
    const std::uint64_t before_, total_;
    const std::uint64_t window_;
    std::string gathered_;  // rows not yet in the file
    double flushed_ = 0;    // when they last went there, s
    FileError fileError_;

    std::mutex mutex_;
    std::condition_variable batchDone_, spaceFree_;
    std::map<std::uint64_t, Batch> done_;  // finished batches by their first point
    std::uint64_t threads_ = 1;            // the threads that started
    std::uint64_t next_;                   // the next point to take
    std::uint64_t pending_ = 0;            // batches taken and not yet written
    std::uint64_t written_;                // rows written so far end here
    const std::uint64_t first_;            // the first point of the range
    std::uint64_t pointsRun_ = 0;          // points run so far, and their time
    std::chrono::nanoseconds timeRun_{0};
    std::atomic<bool> cancel_ = false;  // set under mutex_, read by runs as well
    const std::atomic<bool>& stop_;     // set from outside
};

// "points 201-300 of 600 (kfD=0.3 Wl=1 to kfD=0.3 Wl=6)", or "point 7 of 600 (...)".
std::string DescribeRange(const StudyGrid& grid, PointRange range) {
    if (range.Size() == 1)
        return "point " + std::to_string(range.first + 1) + " of " + std::to_string(grid.Points()) + " (" +
               grid.Name(range.first) + ")";
    return "points " + std::to_string(range.first + 1) + "-" + std::to_string(range.end) + " of " +
           std::to_string(grid.Points()) + " (" + grid.Name(range.first) + " to " + grid.Name(range.end - 1) + ")";
}

const char* Are(PointRange range) { return range.Size() == 1 ? " is" : " are"; }

// --count: the number of points; of a part, its first and last point as well.
int WriteCount(const Study& study, const StudyGrid& grid, std::ostream& out, std::ostream& err) {
    if (study.parts == 1 && study.part == 1) {
        out << grid.Points() << "\n";
    } else {
        const PointRange range = ShardRange(grid.Points(), study.part, study.parts);
        // "2 points: 4-5 of 9 (kfD=0.2 Wl=1 to kfD=0.2 Wl=1.5)"
        const std::string described = range.Size() > 0 ? DescribeRange(grid, range) : std::string();
        out << range.Size() << (range.Size() == 1 ? " point" : " points");
        if (range.Size() > 0)
            out << ": " << described.substr(described.find(' ') + 1) << "\n";
        else
            out << " of " << grid.Points() << "\n";
    }
    return WriteHelpOutput(out, err);
}

// A file's problem for the runner's messages.
std::string FileProblemText(const std::string& path, const FileError& error) { return path + ": " + error.What(); }

// What a summary file holds against the part it is to be: its scan, or
// nothing when it cannot be opened (errno then says why).
std::optional<PartScan> ScanFile(const std::string& path, const StudyGrid& grid,
                                 std::optional<std::uint64_t> first, std::uint64_t limit, std::string& problem) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        problem = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot open it: ") + std::strerror(errno);
        return std::nullopt;
    }
    PartScan scan = ScanPart(in, grid, first, limit);
    if (in.bad()) {
        problem = std::string("cannot read it: ") + std::strerror(errno);
        return std::nullopt;
    }
    return scan;
}

// --output=FILE: the rows of range into FILE.partial, then FILE; with
// --resume after the rows FILE.partial already holds.
int RunToFile(Study& study, const StudyGrid& grid, PointRange range, std::ostream& err, bool progress,
              const std::atomic<bool>& stop) {
    PartialFile file;
    if (const FileError error = file.Name(study.output)) {
        err << "orlek2-run: cannot write the summary: " << FileProblemText(study.output, error) << "\n";
        return kExitWriteError;
    }
    std::uint64_t keep = 0, from = range.first;
    bool fresh = true;
    if (study.resume) {
        std::string problem;
        struct stat st {};
        if (::stat(file.Growing().c_str(), &st) == 0) {
            const std::optional<PartScan> scan =
                ScanFile(file.Growing(), grid, range.first, range.Size(), problem);
            if (!scan) {
                err << "orlek2-run: " << file.Growing() << ": " << problem << "\n";
                return kExitBadInput;
            }
            using Problem = PartScan::Problem;
            // Killed before its header was whole, it holds nothing to keep.
            const bool empty = scan->problem == Problem::Empty ||
                               (scan->problem == Problem::Cut && scan->line == 1);
            if (!empty && scan->problem != Problem::None && scan->problem != Problem::Cut) {
                err << "orlek2-run: " << file.Growing() << ": " << DescribeScan(*scan, grid)
                    << "\norlek2-run: --resume goes on only from the rows of this very part: remove "
                    << file.Growing() << " to start it anew\n";
                return kExitBadInput;
            }
            if (!empty) {
                // A row cut by the interruption is run again.
                fresh = false;
                keep = scan->bodyEnd;
                from = scan->rows.end;
            }
        } else if (::stat(file.Target().c_str(), &st) == 0) {
            // Finished before: nothing to run when it holds every row of the part.
            const std::optional<PartScan> scan = ScanFile(file.Target(), grid, range.first, range.Size(), problem);
            if (scan && scan->problem == PartScan::Problem::None && scan->rows == range) {
                err << "orlek2-run: " << study.output << " holds every point of the part already\n";
                return kExitOk;
            }
        }
    }
    if (const FileError error = fresh ? file.Create() : file.Continue(keep)) {
        err << "orlek2-run: cannot write the summary: " << FileProblemText(file.Growing(), error) << "\n";
        return kExitWriteError;
    }
    if (fresh) {
        if (const FileError error = file.Append(grid.Header())) {
            err << "orlek2-run: cannot write the summary: " << FileProblemText(file.Growing(), error) << "\n";
            return kExitWriteError;
        }
    }
    if (from < range.end) {
        study.jobs = std::min(study.jobs, range.end - from);
        std::ostringstream unused;
        const int code =
            Pool(study, {from, range.end}, unused, &file, err, progress, stop, from - range.first, range.Size())
                .Run();
        if (code != kExitOk) return code;
    }
    if (const FileError error = file.Finish()) {
        err << "orlek2-run: cannot write the summary: " << FileProblemText(file.Target(), error) << "\n";
        return kExitWriteError;
    }
    return kExitOk;
}

// The split the parts came from: the number of parts N for which the most of
// them are exactly --shard=I/N parts, nearest to the number of files given;
// nothing when no N fits any part.
std::optional<std::uint64_t> SplitOfParts(const std::vector<PointRange>& parts, std::uint64_t points,
                                          std::uint64_t files) {
    std::vector<std::uint64_t> candidates;
    for (std::uint64_t n = files > 2 ? files - 2 : 1; n <= files + 2; ++n) candidates.push_back(n);
    std::vector<std::uint64_t> sizes;
    for (const PointRange& part : parts)
        if (part.Size() > 0 && std::find(sizes.begin(), sizes.end(), part.Size()) == sizes.end() &&
            sizes.size() < 16)
            sizes.push_back(part.Size());
    for (const std::uint64_t size : sizes)
        for (const std::uint64_t n : {points / size, points / size + 1})
            if (n >= 1 && n <= kMaxStudyPoints) candidates.push_back(n);
    std::optional<std::uint64_t> best;
    std::uint64_t bestFits = 0;
    for (const std::uint64_t n : candidates) {
        std::uint64_t fits = 0;
        for (const PointRange& part : parts)
            fits += part.Size() > 0 && ShardRange(points, ShardOf(points, n, part.first), n) == part;
        const auto distance = [&](std::uint64_t k) { return k > files ? k - files : files - k; };
        if (fits > bestFits || (fits == bestFits && best && fits > 0 && distance(n) < distance(*best))) {
            best = n;
            bestFits = fits;
        }
    }
    return bestFits > 0 ? best : std::nullopt;
}

// "--shard=3/6", "--shard=3/6 and --shard=4/6", "--shard=I/6 for I = 3 to 40".
std::string ShardsOf(std::uint64_t points, std::uint64_t parts, PointRange range) {
    const std::uint64_t first = ShardOf(points, parts, range.first), last = ShardOf(points, parts, range.end - 1);
    const std::string n = "/" + std::to_string(parts);
    if (first == last) return "--shard=" + std::to_string(first) + n;
    if (last == first + 1)
        return "--shard=" + std::to_string(first) + n + " and --shard=" + std::to_string(last) + n;
    return "--shard=I" + n + " for I = " + std::to_string(first) + " to " + std::to_string(last);
}

// --merge: every part checked against the grid, then the whole study written
// from them; or nothing written, and each problem on err.
int Merge(const Study& study, const StudyGrid& grid, std::ostream& out, std::ostream& err) {
    struct Part {
        const std::string* path;
        PartScan scan;
    };
    std::vector<std::string> problems;
    std::vector<Part> parts;
    for (const std::string& path : study.partFiles) {
        std::string problem;
        // What --output leaves of a part that was stopped: a part, but not yet whole.
        constexpr std::string_view kGrowing = ".partial";
        if (path.size() > kGrowing.size() &&
            path.compare(path.size() - kGrowing.size(), kGrowing.size(), kGrowing) == 0) {
            problems.push_back(
                path + ": the rows of a part that did not finish; the part is left out (run it again with "
                       "--resume to finish it)");
            continue;
        }
        const std::optional<PartScan> scan = ScanFile(path, grid, std::nullopt, grid.Points(), problem);
        if (!scan)
            problems.push_back(path + ": " + problem + "; the part is left out");
        else if (scan->problem != PartScan::Problem::None)
            problems.push_back(path + ": " + DescribeScan(*scan, grid) + "; the part is left out");
        else
            parts.push_back({&path, *scan});
    }
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
        return a.scan.rows.first < b.scan.rows.first ||
               (a.scan.rows.first == b.scan.rows.first && a.scan.rows.end < b.scan.rows.end);
    });
    std::vector<PointRange> ranges;
    for (const Part& part : parts) ranges.push_back(part.scan.rows);
    const std::uint64_t points = grid.Points();
    const std::optional<std::uint64_t> split = SplitOfParts(ranges, points, study.partFiles.size());
    const auto redo = [&](PointRange range) {
        return split ? ShardsOf(points, *split, range)
                     : std::string("a --shard=I/N part that holds them (the parts fit no one split)");
    };

    // Every point once: what no part holds is missing, what two hold doubled.
    std::uint64_t covered = 0;
    const Part* last = nullptr;  // the part that covers up to `covered`
    for (const Part& part : parts) {
        const PointRange rows = part.scan.rows;
        if (rows.Size() == 0) continue;
        if (rows.first > covered) {
            const PointRange missing{covered, rows.first};
            problems.push_back(DescribeRange(grid, missing) + Are(missing) + " missing: redo " + redo(missing));
        } else if (rows.first < covered) {
            const PointRange doubled{rows.first, std::min(covered, rows.end)};
            problems.push_back(DescribeRange(grid, doubled) + Are(doubled) + " both in " + *last->path +
                               " and in " + *part.path + " (" + redo(doubled) + "): leave one of them out");
        }
        if (rows.end > covered) {
            covered = rows.end;
            last = &part;
        }
    }
    if (covered < points) {
        const PointRange missing{covered, points};
        problems.push_back(DescribeRange(grid, missing) + Are(missing) + " missing: redo " + redo(missing));
    }
    if (!problems.empty()) {
        for (const std::string& problem : problems) err << "orlek2-run: " << problem << "\n";
        err << "orlek2-run: nothing merged: " << problems.size()
            << (problems.size() == 1 ? " problem" : " problems") << " with the parts of the study\n";
        return kExitBadInput;
    }

    // The header and each part's rows as they stand in it, in grid order.
    PartialFile file;
    FileError fileError;
    const bool toFile = !study.output.empty();
    if (toFile && (fileError = file.Name(study.output)).problem == FileProblem::None) fileError = file.Create();
    const auto write = [&](std::string_view bytes) {
        if (!toFile) {
            out << bytes;
            return static_cast<bool>(out);
        }
        if (!fileError) fileError = file.Append(bytes);
        return !fileError;
    };
    bool written = !fileError && write(grid.Header());
    std::vector<char> buffer(1 << 16);
    for (const Part& part : parts) {
        std::ifstream in(*part.path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(part.scan.bodyBegin));
        for (std::uint64_t left = part.scan.bodyEnd - part.scan.bodyBegin; written && left > 0;) {
            const auto n = static_cast<std::streamsize>(std::min<std::uint64_t>(left, buffer.size()));
            if (!in.read(buffer.data(), n)) {
                err << "orlek2-run: " << *part.path << ": cannot read it again: it changed during the merge\n";
                return kExitBadInput;
            }
            written = write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
            left -= static_cast<std::uint64_t>(n);
        }
    }
    if (toFile) {
        if (!fileError) fileError = file.Finish();
        if (fileError) {
            err << "orlek2-run: cannot write the summary: "
                << FileProblemText(file.Growing().empty() ? study.output : file.Growing(), fileError) << "\n";
            return kExitWriteError;
        }
        return kExitOk;
    }
    if (!written || !FlushChecked(out)) {
        err << "orlek2-run: cannot write the summary: " << OutputError(out) << "\n";
        return kExitWriteError;
    }
    return kExitOk;
}

}  // namespace

bool IsStudy(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (arg == "--vary" || arg.rfind("--vary=", 0) == 0) return true;
    return false;
}

bool ErrIsTerminal(const std::ostream& err) { return &err == &std::cerr && isatty(STDERR_FILENO) == 1; }

int RunStudy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progress,
             const std::atomic<bool>* stop) {
    Study study;
    if (const std::optional<int> code = ReadStudy(args, study, err)) return *code;
    const StudyGrid grid(study.variations);
    if (study.count) return WriteCount(study, grid, out, err);
    if (study.merge) return Merge(study, grid, out, err);

    static const std::atomic<bool> never = false;
    const PointRange range = ShardRange(study.points, study.part, study.parts);
    if (!study.output.empty()) return RunToFile(study, grid, range, err, progress, stop ? *stop : never);

    out << grid.Header();
    if (!out) {
        err << "orlek2-run: cannot write the summary: " << OutputError(out) << "\n";
        return kExitWriteError;
    }
    if (range.Size() == 0) return WriteHelpOutput(out, err) == kExitOk ? kExitOk : kExitWriteError;
    study.jobs = std::min(study.jobs, range.Size());
    return Pool(study, range, out, nullptr, err, progress, stop ? *stop : never).Run();
}

}  // namespace orlek2
