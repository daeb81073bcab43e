#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abilities/CastsContainer.h"
#include "combat/AttackTypeEnum.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "profile/ReasonChange.h"
#include "units/EnemyCost.h"
#include "units/GamePerson.h"
#include "units/ai/FSMmemory.h"

namespace tarnvale {

class CastBase;
class EnemyAnimation;
class EnemyMovementAgent;
class Mind;
class Route;
class Timer;

// A non-player fighting unit. Its behaviour tree decides, through the
// operations below; the enemy itself owns the pace of its attacks, what it
// records of the hits it takes, the reward it pays when it dies (gold to the
// player, experience shared by its attackers), its selection marker and its
// casts. A server-driven enemy is a mirror: no mind, no local damage.
class Enemy : public GamePerson {
public:
    struct Settings : GamePerson::Settings {
        // The marker shown under the enemy the hero pursues.
        engine::Ref<engine::GameObject> selector;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        selector_ = settings.selector;
    }

    // Where and how the enemy comes into the level.
    struct SpawnPoint {
        engine::Vector3 position{0, 0, 0};
        engine::Quaternion rotation{1, 0, 0, 0};

        const engine::Vector3& Position() const { return position; }
        void SetPosition(const engine::Vector3& value) { position = value; }
        const engine::Quaternion& Rotation() const { return rotation; }
        void SetRotation(const engine::Quaternion& value) { rotation = value; }
    };

    // The gold reason of a kill.
    class KillEnemyReasonChange final : public ReasonChange {
    public:
        KillEnemyReasonChange(int currentValue, int changeAmount) : ReasonChange(currentValue, changeAmount) {}
        std::string Serialize() const override { return SerializeAs("Enemy+KillEnemyReasonChange"); }
    };

    // Below this squared length a direction to the target leaves the facing alone.
    static constexpr float kFacingFilter = 0.1f;

    Enemy();
    ~Enemy() override;

    engine::Event<void(bool)> OnSelectionChanged;
    engine::Event<void(Enemy&, AttackTypeEnum)> OnStartAttackAnimation;

    // The kind's name.
    virtual std::string Type() const = 0;
    tarnvale::PersonType PersonType() const override { return PersonType::Enemy; }
    [[nodiscard]] bool IsEnemy() const override { return true; }

    // ---- components, looked up once ------------------------------------
    virtual EnemyAnimation* Animator();
    virtual EnemyMovementAgent* Agent();
    tarnvale::Mind* Mind();

    // ---- answers -------------------------------------------------------
    [[nodiscard]] bool IsImmortal() override;
    bool IsInvisible() override;
    [[nodiscard]] virtual bool IsFindTarget();
    bool CanMove() override;
    [[nodiscard]] bool CanAttack();
    void SetControlType(ControlTypeEnum controlType) override;
    std::vector<CastBase*> Casts() const { return castsContainer_.Casts(); }
    tarnvale::CastsContainer& CastsContainer() { return castsContainer_; }
    int RouteNumber() const { return routeNumber_; }
    int Group() const { return group_; }
    void SetGroup(int group) { group_ = group; }
    const std::string& DropChestId() const { return dropChestId_; }
    void SetDropChestId(std::string id) { dropChestId_ = std::move(id); }
    const EnemyCost& Costs() const { return costs_; }
    [[nodiscard]] bool ManualLockAttack() const { return manualLockAttack_; }
    void SetManualLockAttack(bool value) { manualLockAttack_ = value; }
    GamePerson* LastAbuser() const { return lastAbuser_.Get(); }
    // Damage dealt by each attacker since Init, in the order they first hit.
    const std::vector<std::pair<engine::Ref<GamePerson>, float>>& Abusers() const { return abusers_; }

    // ---- start ---------------------------------------------------------
    // The only way to bring the enemy to life; ends in Spawn. A null
    // parameters template leaves the enemy without a class. The enemy's own
    // class copy takes parametersCoef (a wave's strength), so the template
    // stays as authored and each enemy keeps the coefficient it came with.
    virtual void Init(const engine::Template* parameters, const EnemyCost& costs, float visualRange, Route* route,
                      const SpawnPoint& spawnPoint, const std::vector<CastBase*>& casts, float parametersCoef = 1.0f);
    void Spawn() override;

    // ---- targets and attack --------------------------------------------
    [[nodiscard]] bool SetAttackTarget(GamePerson* target) override;
    GamePerson* GetAttackTarget(const Targets& targets) override;
    [[nodiscard]] virtual bool AttackProcessing(GamePerson* attackPerson);
    bool TryPlayAttack(int type) override;
    void ResetLastTarget() { SetLastTarget(nullptr); }
    virtual void AttackHit();
    virtual void ShotActivate();
    std::shared_ptr<tarnvale::Damage> InflictDamage(GamePerson* target) override;
    Timer* LockAttackTimer();
    void TurnOffAttack();
    void TurnOnAttack(Timer& timer);

    float TakeDamage(const DamageInfo& damageInfo) override;

    // ---- movement ------------------------------------------------------
    engine::Vector3 MoveTo(const engine::Vector3& point, float moveSpeed) override;
    [[nodiscard]] bool BlinkTo(const engine::Vector3& point);
    void StopMovement() override;
    GamePerson* GetMovementTarget(const Targets& targets) override;
    // Enemies never take a pursuit aim.
    [[nodiscard]] bool SetAimOfPersecution(GamePerson* /*target*/) override { return false; }

    // ---- selection -----------------------------------------------------
    void TurnOnSelection();
    void TurnOffSelection();

    // ---- casts ---------------------------------------------------------
    void AddCast(CastBase& cast);
    void RemoveCast(const std::string& castId) { castsContainer_.RemoveAll(castId); }
    void RemoveAllCasts() { castsContainer_.Clear(); }
    void StopAllCasts() { castsContainer_.StopAll(); }

    // ---- pause, parameters, end of life --------------------------------
    void Pause() override;
    void Resume() override;
    void UpdateParameters(GamePerson& owner) override;
    void Death() override;
    void CleanEnemy();
    void DestroySelfForce() override;

protected:
    // Faces the target along the ground; `always` skips the short-direction filter.
    void FaceTowards(GamePerson& target, bool always);
    // The timer `held` refers to, made on first use; null outside a level with a timer manager.
    Timer* HeldTimer(engine::Ref<Timer>& held);
    // Destroys the timer `held` refers to, if there is one, and forgets it.
    static void DropTimer(engine::Ref<Timer>& held);

    // A paused enemy's frame waits, its effects with it.
    [[nodiscard]] bool FreezesWhilePaused() const final { return true; }
    void PersonCreate() final { EnemyCreate(); }
    void PersonStart() final { EnemyStart(); }
    // Faces the last target, then the kind's part.
    void PersonUpdate() final;
    // The kind's part, then the enemy lets go of its timers and events.
    void PersonDestroy() final;

    // Hooks of the enemy kinds; empty here.
    virtual void EnemyCreate() {}
    virtual void EnemyStart() {}
    virtual void EnemyUpdate() {}
    virtual void EnemyDestroy() {}

private:
    void WriteMemory(std::string_view key, MemoryValue value);
    void WriteMemory(const MemoryKey& key, MemoryValue value);
    void AddAbuse(GamePerson* aggressor, float amount);
    void PayReward();
    void SetSensorRange(std::string_view name, float range);

    engine::Ref<engine::GameObject> selector_;
    engine::Ref<EnemyAnimation> animator_;
    engine::Ref<EnemyMovementAgent> agent_;
    engine::Ref<tarnvale::Mind> mind_;
    EnemyCost costs_;
    std::string dropChestId_;
    engine::Ref<GamePerson> lastAbuser_;
    std::vector<std::pair<engine::Ref<GamePerson>, float>> abusers_;
    engine::Ref<Timer> lockAttackTimer_;
    tarnvale::CastsContainer castsContainer_;
    int routeNumber_ = 0;
    int group_ = 0;
    bool manualLockAttack_ = false;

    // Dropped one by one, not with the enemy.
    engine::ListenHandle onLockTimeOut_;
    engine::ListenHandle onAttackHitted_;
    engine::ListenHandle onAttackHitRunned_;
};

}  // namespace tarnvale
