/*
 * Drifts pipes along x and deals them out on a timer. A run of the manager is a coroutine of up to
 * three steps: a step creates a pipe while there are fewer than three, and otherwise enables and
 * repositions the one at its index.
 */
#include "stage/pipeline.h"

#include "platform/script.h"

namespace lark {
namespace {

constexpr std::size_t kPipes = 3;
constexpr float kLapSeconds = 5;

}  // namespace

void Pipeline::describe(Schema& s) {
  FIELDS(s, speed, min, max, t);
  METHODS(s, Init);
}

void Pipeline::Init() { object().setLocalPosition({0, randomFloat(min, max), 0}); }

void Pipeline::onFrame(float dt) {
  object().moveBy({speed * dt, 0, 0});
  // The reset throws away the overshoot, so a lap lasts 5 s plus part of a frame.
  if ((t += dt) <= kLapSeconds) return;
  t = 0;
  Init();
}

void PipelineManager::describe(Schema& s) {
  s.field("template", pipeTemplate);
  FIELDS(s, speed, pipelines);
  METHODS(s, StartRun, Stop, Init, GeneratePipline);
}

void PipelineManager::StartRun() { sending_ = startSequence(sendPipes()); }

void PipelineManager::Stop() {
  for (const Ref<Pipeline>& pipe : pipelines) pipe->setEnabled(false);
  // The coroutine has to end too, or its next step could enable a pipe again.
  sending_.cancel();
}

void PipelineManager::Init() {
  for (const Ref<Pipeline>& pipe : pipelines) pipe->object().destroy();
  pipelines.clear();
}

void PipelineManager::GeneratePipline() {
  if (pipelines.size() < kPipes) pipelines.emplace_back(instantiate(pipeTemplate, object()).get<Pipeline>());
}

Sequence PipelineManager::sendPipes() {
  for (std::size_t i = 0; i < kPipes; ++i) {
    if (pipelines.size() < kPipes) {
      GeneratePipline();
    } else {
      pipelines[i]->setEnabled(true);
      pipelines[i]->Init();
    }
    co_await Wait{speed};
  }
}

}  // namespace lark
