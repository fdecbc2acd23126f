// Role creation: the player picks a face, takes or types a name, and registers the role.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class CreateRoleNameManager;
class RCheckBox;

class NewCreateRoleView : public RSprite {
 public:
  // The server has registered the role.
  static constexpr EventType<> kComplete{"createRole_complete_event"};

  // `pid` is the passport's account id.
  NewCreateRoleView(std::string pid, std::string serverName);

 private:
  struct Face {
    int id;
    Ref<RCheckBox> box;
    Ref<RSprite> figure;
  };

  void build();
  void createFaces(RSprite& figures);
  void createNameRow();
  void choose(size_t index);
  void suggestName();
  void onTyped();
  void registerRole();

  const std::string accountId_;
  const std::string serverName_;
  Ref<CBigImages> sheet_;
  Ref<CreateRoleNameManager> names_;
  Ref<TextField> input_;
  std::vector<Face> faces_;
  int faceId_ = 0;
  std::string acceptedName_;
  bool nameEdited_ = false;
};
