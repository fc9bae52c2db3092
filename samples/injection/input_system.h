#pragma once
// Reads W, S, D and A every frame into an InputData that others read. It belongs in
// the System template, where the container offers it to In fields.
#include <memory>

#include "kernel/behaviour.h"
#include "samples/injection/input_data.h"

namespace rf {

class InputSystem : public Behaviour {
  RF_CLASS(InputSystem, Behaviour)

 public:
  // None until the first frame.
  const InputData* GetInputData() const { return _inputData.get(); }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::unique_ptr<InputData> _inputData;
};

}  // namespace rf
