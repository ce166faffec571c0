#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace lark {

// A pipe that drifts along x, and every 5 s starts again from its manager at a new height.
struct Pipeline : Component {
  float speed = 0;
  float min = 0, max = 0;
  float t = 0;

  void describe(Schema& s) override;
  void onStart() override { Init(); }
  void onFrame(float dt) override;
  void Init();
};

// Sends off three pipes, one every `speed` seconds, when a binding tells it to.
class PipelineManager : public Component {
 public:
  ObjectRef pipeTemplate;
  float speed = 2;
  std::vector<Ref<Pipeline>> pipelines;

  void describe(Schema& s) override;
  void StartRun();
  void Stop();
  void Init();
  void GeneratePipline();

 private:
  Sequence sendPipes();

  SequenceHandle sending_;
};

}  // namespace lark
