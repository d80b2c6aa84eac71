// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/study.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "form/inputs.h"
#include "io/checked_output.h"
#include "io/trace_number.h"
#include "model/model_state.h"
#include "tools/batch_run.h"
#include "tools/variation.h"

namespace orlek2 {
namespace {

// A usage error as orlek2-run reports it: the problem, then the usage.
void WriteUsageError(std::ostream& err, std::string_view problem) {
    err << "orlek2-run: " << problem << "\n" << RunUsage() << kStudyUsage;
}

// More threads than this only cost memory; a larger --jobs runs this many.
constexpr std::uint64_t kMaxJobs = 1024;

constexpr const char* kOutcomeHeader =
    "status,reason,t_end,t_slip,t_table,fik_max_deg,Ek,EXlk,EXls,EZlk,LXlk,LXls";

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

void ShowProgress(std::ostream& err, std::uint64_t done, std::uint64_t total, double elapsed) {
    std::string line = "\rorlek2-run: " + std::to_string(done) + " of " + std::to_string(total) + " points, " +
                       Duration(elapsed) + " elapsed";
    if (done > 0 && done < total)
        line += ", about " + Duration(elapsed / static_cast<double>(done) * static_cast<double>(total - done)) +
                " left";
    line += "    ";  // covers the end of a longer line before it
    err << line << std::flush;
}

// Splits the arguments into the study's and the points' own. Returns an exit
// code when they are wrong, nothing when the study can run.
std::optional<int> ReadStudy(const std::vector<std::string>& args, Study& study, std::ostream& err) {
    std::optional<std::uint64_t> jobs;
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
        } else {
            study.base.push_back(arg);
        }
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
    Pool(const Study& study, std::ostream& out, std::ostream& err, bool progress, const std::atomic<bool>& stop)
        : study_(study), out_(out), err_(err), progress_(progress), window_(2 * study.jobs), stop_(stop) {}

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
        double shown = -1;  // when the progress line was last written, s
        std::unique_lock lock(mutex_);
        while (written_ < study_.points) {
            const bool ready = batchDone_.wait_for(lock, std::chrono::milliseconds(250), [&] {
                return done_.count(written_) != 0 || stop_;
            });
            if (stop_) {
                code = kExitRunError;
                break;
            }
            if (ready) {
                const auto batch = done_.find(written_);
                const std::string rows = std::move(batch->second.rows);
                written_ += batch->second.points;
                done_.erase(batch);
                --pending_;
                lock.unlock();
                spaceFree_.notify_one();
                out_ << rows;
                lock.lock();
                if (!out_) {
                    code = kExitWriteError;
                    break;
                }
            }
            if (progress_) {
                // At most ten lines a second, and the last one.
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (elapsed - shown >= 0.1 || written_ == study_.points) {
                    ShowProgress(err_, written_, study_.points, elapsed);
                    shown = elapsed;
                }
            }
        }
        cancel_ = true;
        lock.unlock();
        spaceFree_.notify_all();
        for (std::thread& t : threads) t.join();

        if (progress_) err_ << "\n";
        if (code == kExitOk && !FlushChecked(out_)) code = kExitWriteError;
        if (code == kExitWriteError) err_ << "orlek2-run: cannot write the summary: " << OutputError(out_) << "\n";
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
        const std::uint64_t left = study_.points - next_;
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
                spaceFree_.wait(lock, [&] { return cancel_ || next_ >= study_.points || pending_ < window_; });
                if (cancel_ || next_ >= study_.points) return;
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

    const Study& study_;
    std::ostream& out_;
    std::ostream& err_;
    const bool progress_;
    const std::uint64_t window_;

    std::mutex mutex_;
    std::condition_variable batchDone_, spaceFree_;
    std::map<std::uint64_t, Batch> done_;  // finished batches by their first point
    std::uint64_t threads_ = 1;            // the threads that started
    std::uint64_t next_ = 0;               // the next point to take
    std::uint64_t pending_ = 0;            // batches taken and not yet written
    std::uint64_t written_ = 0;            // rows written so far
    std::uint64_t pointsRun_ = 0;          // points run so far, and their time
    std::chrono::nanoseconds timeRun_{0};
    std::atomic<bool> cancel_ = false;  // set under mutex_, read by runs as well
    const std::atomic<bool>& stop_;     // set from outside
};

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

    for (const Variation& variation : study.variations) out << variation.name << ',';
    out << kOutcomeHeader << '\n';
    if (!out) {
        err << "orlek2-run: cannot write the summary: " << OutputError(out) << "\n";
        return kExitWriteError;
    }
    static const std::atomic<bool> never = false;
    return Pool(study, out, err, progress, stop ? *stop : never).Run();
}

}  // namespace orlek2
