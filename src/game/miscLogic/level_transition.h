#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/custom_functions.h"
#include "stage/text/text_field.h"

namespace game {

// The chapter card between two gardens: a walking cat leaves the next garden's description behind
// him, while that garden is being loaded.
class LevelTransition : public CustomFunctions {
 public:
  LevelTransition();

  void Start() override;
  void Update() override;
  void Remove() override;

 private:
  struct Letter {
    std::size_t end;  // in the description, in bytes
    double middle;    // its x in the field
  };

  void ChooseWalker();
  void SetTitle(int chapter);
  void SetDescription(int chapter);
  void ListLetters();
  void StartWalk();
  void MoveLegs();
  void RevealPassedLetter();
  void ShowRevealedLetters();

  Child<TextField> levelNumTF2{this, "levelNumTF2"};
  Child<TextField> levelTF2{this, "levelTF2"};
  Child<Clip> catw{this, "catw"};
  Child<Clip> bunny{this, "bunny"};

  Ref<Clip> walker_;
  std::string description_;
  stage::TextFormat description_format_;
  double description_width_ = 0;
  std::vector<Letter> letters_;
  std::size_t revealed_ = 0;
  int updates_ = 0;
  Subscription listening_;
};

}  // namespace game
