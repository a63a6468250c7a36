// How bricks come onto the board: start rows, the hidden next row, its rise, and the rebuild from the matrix.

#include <array>
#include <stdexcept>

#include "boosters/winter/ThemeAnimation.h"
#include "core/SingletonManager.h"
#include "core/animation/Anim.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameEngine.h"
#include "core/board/RowPlans.h"
#include "core/input/TBDragToMoveCustom.h"
#include "core/levels/LevelDiff.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "progression/presents/PresentUtility.h"
#include "progression/skins/SkinManager.h"
#include "ui/decor/Sparkles.h"

namespace tumbra {
namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr float kHiddenRowY = -1.08f;

// The next row's marks, in the board monster's units.
constexpr float kMarkPitch = 1.81f;
// Indexed by width less one, so marks exist for widths 1 to 4.
constexpr std::array kMarkXByWidth{-6.37f, -5.47f, -4.54f, -3.62f};
constexpr float kMarkY = -11.063f;
constexpr float kMarkDepth = -0.1f;

constexpr int kBonusOdds = 199;
// The single value of the roll that makes a bonus.
constexpr int kBonusRoll = 2;
constexpr int kWidestPresent = 2;

/// A cell of the one brick that the tutorial lets the player move.
constexpr int kTutorialRow = 1;
constexpr int kTutorialColumn = 5;

int DrawColor() {
    return DrawColorId(GameData::SingleInstance().CurrentLevelColorProbabilityTable, BoardRandom());
}

/// Whether rows come from the generator, which then also takes the profile's difficulty.
bool SelectGenerator() {
    const UserPref& profile = CurrentProfile();
    if (profile.UseNewAlgorithm) GameData::SingleInstance().BaseCoefficient = profile.BaseCoefficient;
    return profile.UseNewAlgorithm;
}

// Reads the generator's next row without taking it off. `CreateRowWithNextRow` dequeues it once
// the row rises.
RowPlan PlanNextRow() {
    const GameData& data = GameData::SingleInstance();
    const std::vector<int>& colors = data.CurrentLevelColorProbabilityTable;
    if (!SelectGenerator()) return PlanRowFromSet(data.CurrentLevelBrickSet, colors, BoardRandom());
    const int blowingPercent = LevelDiff::ProbabilityBlowingLevel(data.CurrentLevel);
    return PlanRowFromWidths(LevelDiff::Instance().GetNextRow(), blowingPercent, colors, BoardRandom());
}

void DiscardNextRow() {
    GameData& data = GameData::SingleInstance();
    // Both lists are complete before anything is destroyed, and one object can be in both, so each
    // handle is tested before use.
    for (const auto& objects : {data.nextBrickTransformList, FindTagged(kNextBrickTag)}) {
        for (const Handle<Object>& object : objects) {
            if (object) object->DestroyNow();
        }
    }
    data.nextBrickList.clear();
    data.nextBrickTransformList.clear();
}

void ShowNextRowMark(int column, int width) {
    const Handle<Main> main = SingletonManager::Instance().Main();
    Object& mark = Instantiate(main->brickNextList.at(width - 1), {.parent = main->BoardMonster});
    // The marks hang on the board monster, hence its units: column 2 with width 3 gives 2 * 1.81 -
    // 4.54 = -0.92.
    mark.SetLocalPosition(
        {static_cast<float>(column) * kMarkPitch + kMarkXByWidth.at(width - 1), kMarkY, kMarkDepth});
}

/// An ordinary brick may turn out to be a bonus or a present as it rises.
BrickTypeEnum RisingType(const Brick& brick) {
    if (brick.BrickType != BrickTypeEnum::Normal) return brick.BrickType;
    // Drawn for ordinary bricks only, and before the present is considered, so a bonus wins over a
    // present. The marks of the next row can't give either away, as the type is settled only now.
    if (BoardRandom().Int(1, kBonusOdds + 1) == kBonusRoll) return BrickTypeEnum::Bonus;
    // The same limit as in `HasLook`; a wider present would make `TemplateFor` throw.
    if (brick.BrickLength <= kWidestPresent && PresentUtility::Instance().IsEligibleToCreatePresentBlock_v3())
        return BrickTypeEnum::Present;
    return BrickTypeEnum::Normal;
}

Object& MakeObject(const Template& look, const PlacedBrick& brick) {
    Object& object = Instantiate(look, {.position = brick.Position()});
    // `FindBrickObject` and `BrickIdOf` depend on this name.
    object.SetName(std::to_string(brick.id));
    return object;
}

void AddSparkle(Object& brick, Color color) {
    Object& sparkle =
        Instantiate(SingletonManager::Instance().Main()->templateSparkleSpawner, {.parent = brick});
    // Undoes the stretch inherited from the brick: at an x scale of 4 the child gets 0.25, which
    // comes to 1 on screen.
    sparkle.SetLocalScale({1 / brick.LocalScale().x, 1, 1});
    SparkleSpawner& spawner = sparkle.Get<SparkleSpawner>();
    spawner.BlockColor = color;
    spawner.BrickWidth = brick.LocalScale().x;
}

/// In the tutorial only one brick can be dragged, and not before its card allows it.
void MakeStartBrickDraggable(Object& object, int id) {
    const GameData& data = GameData::SingleInstance();
    if (!data.TutorialMode) {
        object.Add<TBDragToMoveCustom>();
        return;
    }
    // `EnterBrick` has already filled the brick's cells, so when the tutorial brick has its turn,
    // this cell holds its id. The other bricks get no drag component at all.
    const int tutorialId = data.boardMatrix.At(kTutorialRow, kTutorialColumn);
    Log::Info("TutorialMode Id: {}", tutorialId);
    if (id == tutorialId) object.Add<TBDragToMoveCustom>().SetEnabled(false);
}

}  // namespace

bool GameEngine::HasLook(BrickTypeEnum type, int width) {
    using enum BrickTypeEnum;
    return type == Normal || type == Bonus || type == Blowing || (type == Present && width <= kWidestPresent);
}

// Blowing and present bricks come from the skin and ignore the colour; ordinary and bonus bricks
// share `brickList`. Throws for a look that doesn't exist, and through `at` for a colour or width
// out of range.
Template GameEngine::TemplateFor(BrickTypeEnum type, int colorId, int width) const {
    if (!HasLook(type, width)) {
        Log::Info("selectedbrick null");
        throw std::invalid_argument(fmt::format("there is no {} brick of width {}", NameOf(type), width));
    }
    if (type == BrickTypeEnum::Blowing) return CurrentSkin().GetBlowingBrick(width);
    if (type == BrickTypeEnum::Present) return CurrentSkin().GetPresentBrick(width);
    return brickList.at(colorId).at(width - 1);
}

// The width goes into the id, and that is where `PlacedBrick` gets it back from, since it stores
// only id, row and column. Matrix and feature list are filled together, because other code expects
// a feature for each brick on the board.
PlacedBrick GameEngine::EnterBrick(int row, int column, int width, const BrickFeature& feature) {
    GameData& data = GameData::SingleInstance();
    const PlacedBrick brick{data.NewBrickId(width), row, column};
    data.boardMatrix.Place(brick);
    data.CurrentLevelBrickFeatureList.insert_or_assign(brick.id, feature);
    return brick;
}

// Doesn't touch the matrix, so `CreateRowsForSavedGame` can use it for bricks that already have
// their cells.
Object& GameEngine::ShowBrick(const PlacedBrick& brick, const BrickFeature& feature) const {
    Object& object = MakeObject(TemplateFor(feature.BrickType, feature.BrickColorId, brick.Width()), brick);
    if (feature.BrickType == BrickTypeEnum::Bonus) AddSparkle(object, feature.BrickColor);
    if (feature.IsFrozen()) {
        Log::Info("##Frozen Brick:{}", brick.id);
        object.Get<ThemeAnimation>().FreezeMe();
    }
    object.Add<TBDragToMoveCustom>();
    return object;
}

Object& GameEngine::AddBrick(int row, int column, int width, const BrickFeature& feature) {
    return ShowBrick(EnterBrick(row, column, width, feature), feature);
}

// Bricks are entered from left to right, each starting where the one before it ended: a brick of
// width 2 in column 0 puts the next entry in column 2. A gap empties just its own cell. The
// feature keeps the brick's true type, even though the object doesn't show it.
void GameEngine::CreateRow(const std::vector<std::string>& rowList, int rowIndex) {
    int column = 0;
    for (const Brick& entry : PlanRowFromTokens(rowList)) {
        if (entry.BrickType == BrickTypeEnum::Empty) {
            GameData::SingleInstance().boardMatrix.At(rowIndex, column) = 0;
        } else {
            const BrickFeature feature(entry.BrickType, DrawColor());
            const PlacedBrick brick = EnterBrick(rowIndex, column, entry.BrickLength, feature);
            // A start row's bricks all look ordinary, whatever their type.
            const Template look = TemplateFor(BrickTypeEnum::Normal, feature.BrickColorId, brick.Width());
            MakeStartBrickDraggable(MakeObject(look, brick), brick.id);
        }
        column += entry.BrickLength;
    }
    CreateNextVirtualRow();
}

void GameEngine::CreateNextVirtualRow() {
    // Must come first, since `AppendToNextRow` only adds to the two lists.
    DiscardNextRow();
    int column = 0;
    for (const Brick& brick : PlanNextRow()) {
        AppendToNextRow(brick, column);
        column += brick.BrickLength;
    }
}

void GameEngine::AppendToNextRow(const Brick& brick, int column) const {
    const bool isGap = brick.BrickType == BrickTypeEnum::Empty;
    const int width = isGap ? 1 : brick.BrickLength;
    // A gap gets a copy as well, the narrowest brick of colour 0. This keeps `nextBrickList` and
    // `nextBrickTransformList` the same length, with matching indexes. The copy is inactive, and
    // no mark is made for a gap.
    const Template look = isGap ? brickList.at(0).at(0) : TemplateFor(brick.BrickType, brick.ColorId, width);
    const Vec3 place{BrickPosition(0, column, width).x, kHiddenRowY, 0};
    Object& copy = Instantiate(look, {.position = place, .active = false});
    copy.SetTag(std::string(kNextBrickTag));
    if (!isGap) ShowNextRowMark(column, width);

    GameData& data = GameData::SingleInstance();
    data.nextBrickList.push_back(brick);
    data.nextBrickTransformList.emplace_back(copy);
}

// The order matters. The generator's row is dequeued before the next one is planned, and the board
// rises before the new bricks enter row 0, or they would be moved up with it. With `moveUp` false,
// row 0 has to be free already.
void GameEngine::CreateRowWithNextRow(bool moveUp) {
    const bool generated = SelectGenerator();
    if (generated) LevelDiff::Instance().DequeueRow();
    if (moveUp) moveRowsUp();

    GameData& data = GameData::SingleInstance();
    int column = 0;
    for (const Brick& brick : data.nextBrickList) {
        // The generator's colours were fixed when the row was planned. Otherwise the colour is
        // drawn anew here and may differ from that of the hidden copy.
        const int colorId = generated ? brick.ColorId : DrawColor();
        if (brick.BrickType == BrickTypeEnum::Empty) {
            data.boardMatrix.At(0, column) = 0;
        } else {
            AddBrick(0, column, brick.BrickLength, {RisingType(brick), colorId});
        }
        column += brick.BrickLength;
    }
    // Comes after the loop because it clears the list that the loop reads.
    CreateNextVirtualRow();
}

// The matrix moves at once, while the objects follow with queued tweens. These are relative, one
// unit up, so they don't depend on where an object is when its turn comes. An object whose name is
// no id is logged and stays put.
void GameEngine::moveRowsUp() {
    RaiseRows(GameData::SingleInstance().boardMatrix);
    for (const Handle<Object>& object : FindTagged(kBrickTag)) {
        const std::optional<int> id = BrickIdOf(*object);
        if (!id) {
            Log::Info("moveRowsUp ERROR : int.Parse({})", object->Name());
            continue;
        }
        Anim::QueueTween(object, {*id, AnimTypeEnum::CreateRow}, TweenCommand::MoveBy,
                         {.amount = {0, 1, 0}, .options = {.time = kRiseSeconds, .ease = Ease::OutCirc}});
    }
}

// Ids, cells and features are kept as loaded; only the objects are new. A brick without a feature
// is logged and gets no object, because its look can't be chosen.
void GameEngine::CreateRowsForSavedGame() {
    GameData& data = GameData::SingleInstance();
    for (const PlacedBrick& brick : data.boardMatrix.Bricks()) {
        if (const BrickFeature* feature = data.FindFeature(brick.id)) {
            ShowBrick(brick, *feature);
        } else {
            Log::Error("CreateRowsForSavedGame: BrickFeature null for id : {}", brick.id);
        }
    }
    data.SavedGameInProgress.reset();
}

}  // namespace tumbra
