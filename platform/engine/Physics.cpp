#include "platform/engine/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Static.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tarnvale::engine {

namespace detail {

// Touching means no gap wider than this: shapes that exactly meet count.
constexpr btScalar kTouchSlop = 1e-4f;
// How far a collider may move before the broad phase has to hear of it.
constexpr btScalar kBroadphaseSlack = 0.25f;
// Boxes keep a thin rounding margin so the narrow phase stays robust.
constexpr btScalar kBoxMargin = 0.01f;

struct ColliderBody {
    Collider* collider = nullptr;
    std::uint64_t order = 0;   // when it first joined: the fixed result order
    std::uint64_t serial = 0;  // new each time it comes back on: touches are keyed by it
    std::size_t slot = 0;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    std::uint32_t shapeVersion = 0;
    std::uint32_t incarnation = 0;
    Vector3 builtScale{-1, -1, -1};
    btVector3 broadLow{0, 0, 0}, broadHigh{0, 0, 0};  // the box the broad phase holds
    Vector3 placedAt{0, 0, 0};
    Quaternion placedRotation{1, 0, 0, 0};
    std::size_t changedSlot = 0;  // its place in the world's list of bodies to sync
    bool changed = false;         // in that list
    bool trigger = false;
    bool inWorld = false;
    bool hasShape = false;
};

namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

ColliderBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderBody*>(object->getUserPointer()) : nullptr;
}

bool InMask(const Collider& c, int layerMask) {
    const int layer = c.Layer();
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// The broad phase only pairs what can raise trigger handlers: solid against
// solid does nothing here, so those pairs are never made.
struct TriggerPairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const ColliderBody* first = BodyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const ColliderBody* second = BodyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        if (!first || !second) return false;
        if (!first->trigger && !second->trigger) return false;
        return &first->collider->GetGameObject() != &second->collider->GetGameObject();
    }
};

// Ray results, filtered by layer mask: the nearest, or all of them.
struct RayHits final : btCollisionWorld::RayResultCallback {
    RayHits(const btVector3& from, const btVector3& to, int mask, bool all)
        : from_(from), to_(to), mask_(mask), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && InMask(*body->collider, mask_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Hit hit{BodyOf(result.m_collisionObject), result.m_hitFraction, normal};
        if (!hit.body) return m_closestHitFraction;
        // One hit per collider: a shape made of parts may report more.
        for (Hit& seen : hits) {
            if (seen.body == hit.body) {
                if (hit.fraction < seen.fraction) seen = hit;
                return m_closestHitFraction;
            }
        }
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return result.m_hitFraction;
    }

    struct Hit {
        ColliderBody* body;
        btScalar fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;

private:
    btVector3 from_, to_;
    int mask_;
    bool all_;
};

// The colliders a query volume touches, filtered by layer mask.
struct TouchedBodies final : btCollisionWorld::ContactResultCallback {
    TouchedBodies(const btCollisionObject* query, int mask) : query_(query), mask_(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && InMask(*body->collider, mask_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > kTouchSlop) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == query_ ? b->getCollisionObject() : a->getCollisionObject();
        ColliderBody* body = BodyOf(other);
        if (body && std::find(found.begin(), found.end(), body) == found.end()) found.push_back(body);
        return 0;
    }

    std::vector<ColliderBody*> found;

private:
    const btCollisionObject* query_;
    int mask_;
};

enum class ContactKind { Enter, Stay, Exit };

// Two colliders touching in the last step, by their serials (lower first).
struct TouchKey {
    std::uint64_t first, second;
    Collider* a;
    Collider* b;
    bool operator==(const TouchKey&) const = default;
};

// Whether two shapes touch, worked out here for the pairs a level is made of
// (a sphere against a sphere or a box), without the contact points Bullet
// would build and keep for them; empty for any other pair. The box is
// Bullet's: its half extents inside the margin, rounded by the margin.
std::optional<bool> SimpleTouch(const btCollisionObject& x, const btCollisionObject& y) {
    const btCollisionShape* xs = x.getCollisionShape();
    const btCollisionShape* ys = y.getCollisionShape();
    const int xt = xs->getShapeType();
    const int yt = ys->getShapeType();
    if (xt != SPHERE_SHAPE_PROXYTYPE && yt != SPHERE_SHAPE_PROXYTYPE) return std::nullopt;
    if (xt == SPHERE_SHAPE_PROXYTYPE && yt == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar reach = static_cast<const btSphereShape*>(xs)->getRadius() +
                               static_cast<const btSphereShape*>(ys)->getRadius() + kTouchSlop;
        return (x.getWorldTransform().getOrigin() - y.getWorldTransform().getOrigin()).length2() <= reach * reach;
    }
    const bool xSphere = xt == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObject& sphere = xSphere ? x : y;
    const btCollisionObject& other = xSphere ? y : x;
    if ((xSphere ? yt : xt) != BOX_SHAPE_PROXYTYPE) return std::nullopt;
    const auto* box = static_cast<const btBoxShape*>(other.getCollisionShape());
    const btVector3 at = other.getWorldTransform().invXform(sphere.getWorldTransform().getOrigin());
    const btVector3& half = box->getHalfExtentsWithoutMargin();
    const btVector3 nearest(btMax(-half.x(), btMin(half.x(), at.x())), btMax(-half.y(), btMin(half.y(), at.y())),
                            btMax(-half.z(), btMin(half.z(), at.z())));
    const btScalar reach =
        static_cast<const btSphereShape*>(sphere.getCollisionShape())->getRadius() + box->getMargin() + kTouchSlop;
    return (at - nearest).length2() <= reach * reach;
}

// The dispatcher with the world's list of simple touches for its near callback.
struct TouchDispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    std::vector<TouchKey> simple;
};

void NearTouch(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* x = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* y = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const std::optional<bool> touching = SimpleTouch(*x, *y);
    if (!touching) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (!*touching) return;
    ColliderBody* a = BodyOf(x);
    ColliderBody* b = BodyOf(y);
    if (!a || !b) return;
    if (a->serial > b->serial) std::swap(a, b);
    static_cast<TouchDispatcher&>(dispatcher).simple.push_back({a->serial, b->serial, a->collider, b->collider});
}

}  // namespace

// The trigger handlers are the component's own; the world calls them here.
struct ContactDelivery {
    static void Deliver(GameObject& object, ContactKind kind, Collider& other) {
        // Handlers may add components: go by index and re-read the size.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& c = *object.Components()[i];
            if ((c.passes_ & kTriggerHandlers) == 0 || !c.CanRun()) continue;
            switch (kind) {
                case ContactKind::Enter: c.OnTriggerEnter(other); break;
                case ContactKind::Stay: c.OnTriggerStay(other); break;
                case ContactKind::Exit: c.OnTriggerExit(other); break;
            }
        }
    }
};

// The runtime's colliders in Bullet's collision world, and the touches of
// the last physics step.
class CollisionWorld {
public:
    CollisionWorld() {
        world_.setForceUpdateAllAabbs(false);
        // Moved colliders are paired all at once in the step, not one by one as they move.
        broadphase_.m_deferedcollide = true;
        // Bullet's default configuration sends spheres against boxes through
        // its general convex test, several times dearer than its own
        // sphere-box test; a crowd of spheres among boxes is what our levels are.
        boxSphere_.m_swapped = true;
        dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
        dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
        broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
        dispatcher_.setNearCallback(&NearTouch);
        step_ = Runtime::Current().AddSystem(FrameSlot::Physics, [this] { Step(); });
    }
    ~CollisionWorld() {
        // Colliders that outlive the world (a runtime replaced under them) forget it.
        for (auto& body : bodies_) {
            if (body->inWorld) world_.removeCollisionObject(&body->object);
            body->collider->body_ = nullptr;
            --body->collider->GetTransform().colliders_;
        }
    }
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    ColliderBody* Join(Collider& collider) {
        auto body = std::make_unique<ColliderBody>();
        body->collider = &collider;
        body->order = nextOrder_++;
        body->slot = bodies_.size();
        body->object.setUserPointer(body.get());
        body->object.setActivationState(DISABLE_DEACTIVATION);
        body->shapeVersion = collider.ShapeVersion() + 1;  // built at the first sync
        bodies_.push_back(std::move(body));
        ColliderBody* joined = bodies_.back().get();
        ++collider.GetTransform().colliders_;
        byTransform_.emplace(&collider.GetTransform(), joined);
        MarkChanged(*joined);
        return joined;
    }

    void Leave(ColliderBody* body) {
        if (body->inWorld) world_.removeCollisionObject(&body->object);
        if (body->changed) Unmark(*body);
        --body->collider->GetTransform().colliders_;
        auto [first, last] = byTransform_.equal_range(&body->collider->GetTransform());
        for (auto it = first; it != last; ++it) {
            if (it->second == body) {
                byTransform_.erase(it);
                break;
            }
        }
        const std::size_t slot = body->slot;
        if (slot + 1 != bodies_.size()) {
            bodies_[slot] = std::move(bodies_.back());
            bodies_[slot]->slot = slot;
        }
        bodies_.pop_back();
    }

    void Join(Rigidbody& body) { rigidbodies_.push_back(&body); }
    void Leave(Rigidbody& body) { std::erase(rigidbodies_, &body); }

    void MarkChanged(ColliderBody& body) {
        if (body.changed) return;
        body.changed = true;
        body.changedSlot = changed_.size();
        changed_.push_back(&body);
    }

    void MarkChanged(Collider& c) {
        if (c.body_) MarkChanged(*c.body_);
    }

    void MarkMoved(const Transform& t) {
        // Straight to the moved object's bodies: a unit carries many
        // components, and walking them costs a cache miss apiece.
        auto [first, last] = byTransform_.equal_range(&t);
        for (auto it = first; it != last; ++it) MarkChanged(*it->second);
    }

    // Brings Bullet's copy up to date: which colliders are on, their shapes
    // and where their transforms are now. Only bodies marked since the last
    // sync can differ from it; they go in the order of the world's list, so
    // the world is told of them in the same order as if all were looked at.
    void Sync() {
        if (changed_.empty()) return;
        if (changed_.size() * 8 > bodies_.size()) {
            // A crowd on the move: one walk down the list beats sorting it.
            changed_.clear();
            for (auto& owned : bodies_) {
                if (!owned->changed) continue;
                owned->changed = false;
                SyncBody(*owned);
            }
            return;
        }
        syncing_.swap(changed_);
        std::sort(syncing_.begin(), syncing_.end(),
                  [](const ColliderBody* x, const ColliderBody* y) { return x->slot < y->slot; });
        for (ColliderBody* body : syncing_) {
            body->changed = false;
            SyncBody(*body);
        }
        syncing_.clear();
    }

    void Step() {
        for (std::size_t i = 0; i < rigidbodies_.size(); ++i) {
            Rigidbody* body = rigidbodies_[i];
            if (body->IsActiveAndEnabled()) body->Advance(Time::kPhysicsStep);
        }
        Sync();
        world_.computeOverlappingPairs();
        btOverlappingPairCache* pairs = broadphase_.getOverlappingPairCache();
        dispatcher_.simple.clear();
        dispatcher_.dispatchAllCollisionPairs(pairs, world_.getDispatchInfo(), &dispatcher_);

        // Sorted as plain keys, then made into touches: a touch holds two
        // references, dear to move about in a sort.
        keys_.swap(dispatcher_.simple);
        const int manifolds = dispatcher_.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            bool touching = false;
            for (int p = 0; p < m->getNumContacts() && !touching; ++p) {
                touching = m->getContactPoint(p).getDistance() <= kTouchSlop;
            }
            if (!touching) continue;
            ColliderBody* a = BodyOf(m->getBody0());
            ColliderBody* b = BodyOf(m->getBody1());
            if (!a || !b) continue;
            if (a->serial > b->serial) std::swap(a, b);
            keys_.push_back({a->serial, b->serial, a->collider, b->collider});
        }
        // A crowd standing still gives the same pairs in the same order step
        // after step: then the last step's sorted keys serve again.
        if (keys_ != lastKeys_) {
            lastKeys_ = keys_;
            std::sort(keys_.begin(), keys_.end(), [](const TouchKey& x, const TouchKey& y) {
                return x.first != y.first ? x.first < y.first : x.second < y.second;
            });
            sortedKeys_ = keys_;
        }
        // The touches of this step, merged with the last step's (both in
        // pair order): a touch that goes on keeps its references, one that
        // ended is kept aside for its exit.
        std::vector<Touch>& next = next_;
        next.clear();
        next.reserve(sortedKeys_.size());
        ended_.clear();
        std::size_t j = 0;
        bool jGoesOn = false;
        const auto passOld = [this, &j, &jGoesOn] {
            if (!jGoesOn) ended_.push_back(std::move(touching_[j]));
            ++j;
            jGoesOn = false;
        };
        for (const TouchKey& key : sortedKeys_) {
            while (j < touching_.size() && Touch::Before(touching_[j], key.first, key.second)) passOld();
            if (j < touching_.size() && touching_[j].first == key.first && touching_[j].second == key.second) {
                Touch& was = touching_[j];
                if (was.a.IsSet()) {
                    next.push_back({key.first, key.second, std::move(was.a), std::move(was.b), true});
                } else {
                    next.push_back({key.first, key.second, key.a, key.b, true});  // the same pair twice
                }
                jGoesOn = true;
            } else {
                next.push_back({key.first, key.second, key.a, key.b, false});
            }
        }
        while (j < touching_.size()) passOld();
        touching_.swap(next);
        // The swap left the last step's touches here: emptied now, so no
        // reference is held past its step.
        next.clear();
        keys_.swap(dispatcher_.simple);  // hand the capacity back

        // What ended first (so off-and-on reads exit, then enter), then what
        // began or goes on, each in the fixed pair order.
        for (const Touch& touch : ended_) Deliver(touch.a, touch.b, ContactKind::Exit);
        for (const Touch& touch : touching_)
            Deliver(touch.a, touch.b, touch.stayed ? ContactKind::Stay : ContactKind::Enter);
        ended_.clear();
    }

    static void Deliver(const Ref<Collider>& first, const Ref<Collider>& second, ContactKind kind) {
        // A collider destroyed since neither hears of nor tells of the touch.
        Collider* a = first.Get();
        Collider* b = second.Get();
        if (!a || !b || a->IsRetired() || b->IsRetired()) return;
        ContactDelivery::Deliver(a->GetGameObject(), kind, *b);
        if (!second || b->IsRetired() || !first || a->IsRetired()) return;
        ContactDelivery::Deliver(b->GetGameObject(), kind, *a);
    }

    // Queries between steps see the scene as it is now: only what changed since the last sync is looked at.
    void SyncForQuery() { Sync(); }

    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int mask, bool all) {
        SyncForQuery();
        const float reach = std::min(maxDistance, Physics::kRayReach);
        const btVector3 from = ToBullet(ray.origin);
        const btVector3 to = ToBullet(ray.PointAt(reach));
        RayHits hits(from, to, mask, all);
        world_.rayTest(from, to, hits);
        std::sort(hits.hits.begin(), hits.hits.end(), [](const RayHits::Hit& x, const RayHits::Hit& y) {
            return x.fraction != y.fraction ? x.fraction < y.fraction : x.body->order < y.body->order;
        });
        std::vector<RaycastHit> out;
        out.reserve(hits.hits.size());
        for (const RayHits::Hit& h : hits.hits) {
            const float distance = h.fraction * reach;
            out.push_back({h.body->collider, ray.PointAt(distance), glm::normalize(FromBullet(h.normal)), distance});
        }
        return out;
    }

    std::vector<Collider*> Overlap(const Vector3& center, float radius, int mask) {
        SyncForQuery();
        btSphereShape sphere(radius + kTouchSlop);
        btCollisionObject query;
        query.setCollisionShape(&sphere);
        query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
        TouchedBodies touched(&query, mask);
        world_.contactTest(&query, touched);
        std::sort(touched.found.begin(), touched.found.end(),
                  [](const ColliderBody* x, const ColliderBody* y) { return x->order < y->order; });
        std::vector<Collider*> out;
        out.reserve(touched.found.size());
        for (const ColliderBody* body : touched.found) out.push_back(body->collider);
        return out;
    }

    int TouchingCount() const { return static_cast<int>(touching_.size()); }

private:
    struct Touch {
        std::uint64_t first, second;  // serials, lower first
        Ref<Collider> a, b;
        bool stayed = false;  // touching in the step before as well
        static bool Before(const Touch& x, std::uint64_t first, std::uint64_t second) {
            return x.first != first ? x.first < first : x.second < second;
        }
    };

    std::vector<TouchKey> keys_;
    std::vector<TouchKey> lastKeys_;    // the last step's keys as they were found
    std::vector<TouchKey> sortedKeys_;  // and sorted
    std::vector<Touch> ended_;
    std::vector<Touch> next_;  // kept for its capacity

    void Unmark(ColliderBody& body) {
        ColliderBody* last = changed_.back();
        changed_[body.changedSlot] = last;
        last->changedSlot = body.changedSlot;
        changed_.pop_back();
        body.changed = false;
    }

    void SyncBody(ColliderBody& body) {
        Collider& c = *body.collider;
        const bool wanted = c.IsActiveAndEnabled();
        const bool cameBack = body.incarnation != c.Incarnation();
        if (body.inWorld && (!wanted || cameBack)) {
            world_.removeCollisionObject(&body.object);
            body.inWorld = false;
        }
        if (!wanted) return;
        if (cameBack || body.serial == 0) {
            body.incarnation = c.Incarnation();
            body.serial = nextSerial_++;
        }
        const Transform& t = c.GetTransform();
        const Vector3 worldScale = t.WorldScale();
        const Vector3 scale = glm::abs(worldScale);
        if (!body.hasShape || body.shapeVersion != c.ShapeVersion() || scale != body.builtScale) {
            if (body.inWorld) {
                world_.removeCollisionObject(&body.object);  // a new shape needs new pairs
                body.inWorld = false;
            }
            Build(body, c, scale);
        }
        const Quaternion rotation = t.Rotation();
        const Vector3 center = c.Center();
        const Vector3 at = center == Vector3(0) ? t.Position() : t.Position() + rotation * (center * worldScale);
        const bool moved = at != body.placedAt || rotation != body.placedRotation;
        if (moved || !body.inWorld) {
            body.placedAt = at;
            body.placedRotation = rotation;
            body.object.setWorldTransform(
                btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(at)));
        }
        if (!body.inWorld) {
            world_.addCollisionObject(&body.object);
            body.inWorld = true;
            PlaceInBroadphase(body, true);
        } else if (moved) {
            PlaceInBroadphase(body, false);
        }
    }

    // The broad phase keeps a box a little larger than the shape and hears
    // of a move only when the shape leaves it: a crowd walking about then
    // costs few updates, and the narrow phase still decides what touches.
    void PlaceInBroadphase(ColliderBody& body, bool always) {
        btVector3 low, high;
        body.shape->getAabb(body.object.getWorldTransform(), low, high);
        const bool inside = low.x() >= body.broadLow.x() && low.y() >= body.broadLow.y() &&
                            low.z() >= body.broadLow.z() && high.x() <= body.broadHigh.x() &&
                            high.y() <= body.broadHigh.y() && high.z() <= body.broadHigh.z();
        if (inside && !always) return;
        const btVector3 slack(kBroadphaseSlack, kBroadphaseSlack, kBroadphaseSlack);
        body.broadLow = low - slack;
        body.broadHigh = high + slack;
        broadphase_.setAabb(body.object.getBroadphaseHandle(), body.broadLow, body.broadHigh, &dispatcher_);
    }

    static void Build(ColliderBody& body, const Collider& c, const Vector3& scale) {
        const float largest = std::max({scale.x, scale.y, scale.z});
        switch (c.Shape()) {
            case ColliderShape::Sphere: body.shape = std::make_unique<btSphereShape>(c.Radius() * largest); break;
            case ColliderShape::Box: {
                const Vector3 half = c.Size() * scale * 0.5f;
                auto box = std::make_unique<btBoxShape>(ToBullet(half));
                box->setMargin(std::min({kBoxMargin, half.x, half.y, half.z}));
                body.shape = std::move(box);
                break;
            }
            case ColliderShape::Capsule: {
                const int axis = static_cast<int>(c.Direction());
                float across = 0;
                for (int i = 0; i < 3; ++i) {
                    if (i != axis) across = std::max(across, scale[i]);
                }
                const float radius = c.Radius() * across;
                // The height is end to end; a capsule never gets shorter than its two caps.
                const float straight = std::max(0.0f, c.Height() * scale[axis] - 2 * radius);
                if (axis == 0) body.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
                else if (axis == 1) body.shape = std::make_unique<btCapsuleShape>(radius, straight);
                else body.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
                break;
            }
        }
        body.object.setCollisionShape(body.shape.get());
        body.shapeVersion = c.ShapeVersion();
        body.builtScale = scale;
        body.trigger = c.IsTrigger();
        body.hasShape = true;
    }

    btDefaultCollisionConfiguration configuration_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere_;
    TouchDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    TriggerPairFilter filter_;
    std::vector<std::unique_ptr<ColliderBody>> bodies_;
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<Touch> touching_;
    std::vector<ColliderBody*> changed_;  // to look at in the next sync, in no order
    // The bodies in the world by their collider's transform.
    std::unordered_multimap<const Transform*, ColliderBody*> byTransform_;
    std::vector<ColliderBody*> syncing_;  // the sync's own copy, kept for its capacity
    Subscription step_;
    std::uint64_t nextOrder_ = 1;
    std::uint64_t nextSerial_ = 1;
};

namespace {
// One world per runtime: a fresh runtime starts with none.
Static<std::unique_ptr<CollisionWorld>> g_world;

CollisionWorld& World() {
    if (!g_world.Get()) g_world = std::make_unique<CollisionWorld>();
    return *g_world.Get();
}
CollisionWorld* ExistingWorld() { return g_world.Get().get(); }
}  // namespace

ColliderBody* JoinWorld(Collider& collider) { return World().Join(collider); }
void LeaveWorld(ColliderBody* body) {
    if (body && ExistingWorld()) ExistingWorld()->Leave(body);
}
void JoinWorld(Rigidbody& body) { World().Join(body); }
void LeaveWorld(Rigidbody& body) {
    if (ExistingWorld()) ExistingWorld()->Leave(body);
}

void ColliderChanged(Collider& collider) {
    if (CollisionWorld* world = ExistingWorld()) world->MarkChanged(collider);
}

void TransformMoved(Transform& transform) {
    if (CollisionWorld* world = ExistingWorld()) world->MarkMoved(transform);
}

}  // namespace detail

namespace {
std::optional<Ray> RayFor(const char* operation, const Vector3& origin, const Vector3& direction, float maxDistance) {
    const float length = glm::length(direction);
    if (!(length > kEpsilon) || !std::isfinite(length) || std::isnan(maxDistance) || maxDistance < 0) {
        Log::Error(std::string("Physics: ") + operation + " needs a direction and a distance of at least 0");
        return std::nullopt;
    }
    return Ray{origin, direction / length};
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask) {
    const std::optional<Ray> ray = RayFor("Raycast", origin, direction, maxDistance);
    if (!ray) return std::nullopt;
    std::vector<RaycastHit> hits = detail::World().Cast(*ray, maxDistance, layerMask, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    const std::optional<Ray> ray = RayFor("RaycastAll", origin, direction, maxDistance);
    if (!ray) return {};
    return detail::World().Cast(*ray, maxDistance, layerMask, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Log::Error("Physics: OverlapSphere needs a radius of at least 0");
        return {};
    }
    return detail::World().Overlap(center, radius, layerMask);
}

int Physics::TouchingPairCount() {
    const detail::CollisionWorld* world = detail::ExistingWorld();
    return world ? world->TouchingCount() : 0;
}

}  // namespace tarnvale::engine
