#pragma once

// Every record of the server protocol and of the stored values, and the codec.
#include "records/codec/ProtoLoader.h"
#include "records/codec/ValueRecords.h"
#include "records/protocol/AccountRecords.h"
#include "records/protocol/BattleRecords.h"
#include "records/protocol/GeometryRecords.h"
#include "records/protocol/ProfileRecords.h"
#include "records/protocol/ProtoPairNameArgs.h"
#include "records/protocol/SharedRecords.h"
