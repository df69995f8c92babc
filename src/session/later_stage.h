#pragma once
// A gun's stage after the first. Its coil, bank and switch circuit follow the same rules as
// the first stage's, so it keeps a session of its own, begun as a copy of the first stage's,
// whose forms hold its texts and whose store its values; the stages share what the first
// stage's session holds of the projectile and the run.

#include <memory>
#include <string>

namespace tarvik {

class DesignSession;

// Owns a session and copies it whole with the stage, so that a copy of the gun is the same
// gun.
class StageSession {
 public:
  explicit StageSession(const DesignSession& from);
  StageSession(const StageSession& other);
  StageSession& operator=(const StageSession& other);
  StageSession(StageSession&&) noexcept;
  StageSession& operator=(StageSession&&) noexcept;
  ~StageSession();

  DesignSession& operator*() { return *session_; }
  const DesignSession& operator*() const { return *session_; }
  DesignSession* operator->() { return session_.get(); }
  const DesignSession* operator->() const { return session_.get(); }

 private:
  std::unique_ptr<DesignSession> session_;
};

struct LaterStage {
  StageSession session;
  std::string position_mm;  // as typed: where its coil stands against the first stage's
  std::string trigger;      // as typed; empty while it follows its default
};

}  // namespace tarvik
