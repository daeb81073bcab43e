/*
 * Lists record types as the arguments of one std::tuple, so that templated code can walk over them
 * at compile time or pick one by position. Only the tuple's type is used here, to take its size;
 * no tuple object is made and no record is constructed. Positions count from zero, so
 * std::tuple_element_t<0, AllRecordTypes> is ProtoValuesRoot and index 1 is ProtoStringValue. The
 * compiler checks that each name exists, but not that the list is complete or in order, so both
 * are kept by hand. Inserting a type moves the index of the types after it.
 */
#pragma once

#include <cstddef>
#include <tuple>

#include "records/Records.h"

namespace tarnvale::test {

// Every type of the codec, in type-key order.
using AllRecordTypes = std::tuple<
    ProtoValuesRoot, ProtoStringValue, ProtoIntValue, ProtoLongValue, ProtoFloatValue, ProtoDoubleValue, ProtoBoolValue,
    ProtoVector2Value, ProtoVector3Value, ProtoVector4Value, ProtoQuaternionValue, ProtoColorValue, ProtoVector2,
    ProtoVector3, ProtoVector4, ProtoQuaternion, ProtoColor, ProtoTransform, ProtoBoxCollider, ProtoSphereCollider,
    ProtoCapsuleCollider, ProtoPairNameArgs, ProtoPersonPosition, ProtoUserInfo, ProtoLeaderboardUserInfo, ProtoReason,
    ProtoPlayerProfile, ProtoLogInfo, OutProtoActivateUser, OutProtoApplicationBackgroundActivity,
    OutProtoLoginViaOrvane, OutProtoLogoutViaOrvane, OutProtoLoginViaFacebook, OutProtoLogoutViaFacebook,
    OutProtoPlayerProfileChanged, OutProtoPlayerProfileRewrite, OutProtoGetFriendsProgress, OutProtoCurrentGameId,
    OutProtoConfirmOrderDelivery, OutProtoFindMultiplayerGame, OutProtoCancelFindMultiplayerGame,
    OutProtoFindCooperativeGame, OutProtoCancelFindCooperativeGame, OutProtoChatMessage, OutProtoMainHeroSpawned,
    OutProtoMainHeroIsDead, OutProtoEnemyIsDead, OutProtoAttackTargetChanged, OutProtoAimOfPersecutionChanged,
    OutProtoMoveDestination, OutProtoAttackHitResult, OutProtoSendDamage, OutProtoPlayAttackAnimation,
    OutProtoHeroUseAbility, OutProtoAddEffect, OutProtoRemoveEffect, OutProtoReadyToStart, OutProtoPersonCreatedOnMap,
    OutProtoPersonDestroyedOnMap, OutProtoPositionsChanged, OutProtoHealthValueChanged, OutProtoManaValueChanged,
    OutProtoExperienceValueChanged, OutProtoLevelValueChanged, OutProtoBaseHasBeenDestroyed, OutProtoGameSessionLeave,
    OutProtoLogStartGameSession, OutProtoGameSessionComplete, OutProtoActivateTrouble, OutProtoLogStartEnemyWave,
    OutProtoLogEndEnemyWave, OutProtoLogSpawnEnemy, OutProtoLogKillEnemy, OutProtoLogKillHero,
    InProtoAuthenticationError, InProtoActivateUserResult, InProtoLoginResult, InProtoUpdatePlayerProfile,
    InProtoFriendsProgress, InProtoNewOrder, InProtoRunMultiplayerGame, InProtoRunCooperativeGame, InProtoChatActivity,
    InProtoGameServerStatus, InProtoSpawnMainBase, InProtoSpawnMainHero, InProtoSpawnAllyHero, InProtoDestroyAllyHero,
    InProtoSpawnEnemy, InProtoDestroyEnemy, InProtoSetAttackTarget, InProtoSetAimOfPersecution, InProtoSetMoveTo,
    InProtoAttackResult, InProtoSetDamage, InProtoPlayAttackAnimation, InProtoApplyHeroAbility, InProtoAddEffect,
    InProtoRemoveEffect, InProtoStartGame, InProtoNeedCreatePersonOnMap, InProtoNeedDestroyPersonOnMap,
    InProtoNeedUpdatePositions, InProtoUpdateHealthValue, InProtoUpdateManaValue, InProtoUpdateExperienceValue,
    InProtoUpdateLevelValue, InProtoYouAreWin, InProtoActivateTrouble, ProtoStorageEntry,
    ProtoPlayerProfile::HeroProgressInfo, InProtoActivateUserResult::ActivateUserResult,
    InProtoLoginResult::LoginResult, InProtoFriendsProgress::FriendProgress>;

// Taken from the tuple, so it follows the list without a second edit. It is one past the last
// valid index, and as a constant expression it can size an array, bound an index sequence or stand
// in a static_assert. A type listed twice would count twice.
inline constexpr std::size_t kRecordTypeCount = std::tuple_size_v<AllRecordTypes>;

}  // namespace tarnvale::test
