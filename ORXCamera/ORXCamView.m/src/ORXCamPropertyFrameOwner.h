// What a property frame knows of the editor that built it: the frame tells it when it ends, so
// that the editor never reaches a frame that is gone.
#pragma once

class ORXCamPropertyFrameOwner {
public:
  virtual void ForgetFrame() = 0;

protected:
  virtual ~ORXCamPropertyFrameOwner() = default;
};
