#include "reports/rehearsed_run.h"

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "reports/rehearsal_script.h"
#include "reports/rehearsal_stage.h"

namespace {

// The rehearsal: its own season, settings, screen and files, and its thread.
class Rehearsal {
 public:
  Rehearsal(Context& ctx, const ReportRun& run)
      : files_(ctx.files, script_),
        terminal_(script_),
        console_(terminal_, [&real = ctx.con] { return real.FreeMemory(); }),
        config_(ctx.config),
        season_(ctx.season),
        ctx_{console_, config_, season_, files_, ctx.clock, ctx.programDirectory} {
    console_.TakeScreenFrom(ctx.con);
    thread_ = std::thread([this, &run] {
      std::optional<ReportOutcome> outcome;
      try {
        outcome = run(ctx_);
      } catch (...) {
        // Stopped, or the run wants what only the real run can do.
      }
      script_.End(outcome);
    });
  }
  ~Rehearsal() {
    if (!thread_.joinable()) return;
    script_.Stop();
    thread_.join();
  }
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;

  RehearsalScript& Script() { return script_; }

  // What the run left in the season, the settings and on the screen becomes real.
  void HandOver(Context& ctx) {
    thread_.join();
    ctx.season = std::move(season_);
    ctx.config = std::move(config_);
    ctx.con.TakeScreenFrom(console_);
  }

 private:
  RehearsalScript script_;
  RehearsalFiles files_;
  RehearsalTerminal terminal_;
  Console console_;
  Config config_;
  Season season_;
  Context ctx_;
  std::thread thread_;
};

// Does the script's steps on the real files and screen; false as soon as a real step
// fails, or the rehearsal could not go to the end.
bool Perform(Context& ctx, RehearsalScript& script) {
  std::vector<std::unique_ptr<OutputFile>> files;
  for (std::vector<ScriptStep> steps = script.Take(); !steps.empty(); steps = script.Take()) {
    for (ScriptStep& step : steps) {
      switch (step.kind) {
        case ScriptStep::Kind::Create:
        case ScriptStep::Kind::Append:
          if (files.size() <= step.file) files.resize(step.file + 1);
          files[step.file] = step.kind == ScriptStep::Kind::Create
                                 ? ctx.files.CreateFile(step.text)
                                 : ctx.files.AppendFile(step.text);
          if (!files[step.file]) return false;
          break;
        case ScriptStep::Kind::Write:
          if (!files[step.file]->Write(step.text)) return false;
          break;
        case ScriptStep::Kind::Close:
          if (!files[step.file]->Close()) return false;
          files[step.file].reset();
          break;
        case ScriptStep::Kind::Remove:
          if (!ctx.files.Remove(step.text)) return false;
          break;
        case ScriptStep::Kind::MakeDirectory:
          if (!ctx.files.MakeDirectory(step.text)) return false;
          break;
        case ScriptStep::Kind::Show:
          ctx.con.ShowProgressOf(*step.cells);
          break;
      }
    }
  }
  return script.Outcome().has_value();
}

}  // namespace

ReportOutcome RunRehearsed(Context& ctx, const ReportRun& run) {
  if (!ctx.files.ReadableFromAnotherThread()) return run(ctx);
  {
    Rehearsal rehearsal(ctx, run);
    if (Perform(ctx, rehearsal.Script())) {
      rehearsal.HandOver(ctx);
      return *rehearsal.Script().Outcome();
    }
  }
  return run(ctx);
}
