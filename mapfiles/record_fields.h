// The value lines of every map record, in file order. One list of fields
// serves the reader and the writer, so a record is always written with
// exactly the lines, in exactly the order, that the reader reads. The visitor
// is called with each field; its kind (float, integer, text) follows from the
// field's type.
#pragma once
#include "core/records.h"

template <class Visitor, class Soldier>
void visit_soldier_fields(Visitor& v, Soldier& s) {
    v(s.x), v(s.y), v(s.vertical_speed), v(s.health), v(s.name), v(s.helmet), v(s.backpack);
    v(s.rockets), v(s.weapon), v(s.inaccuracy), v(s.has_parachute), v(s.team), v(s.important);
    v(s.destination_x), v(s.has_machine_gun), v(s.has_shotgun), v(s.has_pistol), v(s.has_rifle);
    v(s.riding_in), v(s.pose), v(s.anim_frame), v(s.guided_missiles), v(s.spare_62);
    v(s.grenades), v(s.reload_timer), v(s.route_id), v(s.route_step);
}

template <class Visitor>
void visit_fields(Visitor& v, SoldierRecord& s) {
    visit_soldier_fields(v, s);
}
template <class Visitor>
void visit_fields(Visitor& v, DormantSoldierRecord& s) {
    visit_soldier_fields(v, s);
}
template <class Visitor>
void visit_fields(Visitor& v, BulletRecord& r) {
    v(r.x), v(r.y), v(r.team), v(r.vx), v(r.vy);
}
template <class Visitor>
void visit_fields(Visitor& v, ExplosionRecord& r) {
    v(r.x), v(r.y), v(r.angle), v(r.frame);
}
template <class Visitor>
void visit_fields(Visitor& v, CorpseRecord& r) {
    v(r.x), v(r.y), v(r.variant), v(r.age);
}
template <class Visitor>
void visit_fields(Visitor& v, RocketRecord& r) {
    v(r.x), v(r.y), v(r.angle), v(r.flies_right), v(r.owner_name), v(r.team), v(r.vx), v(r.vy);
}
template <class Visitor>
void visit_fields(Visitor& v, PickupRecord& r) {
    v(r.x), v(r.y), v(r.amount), v(r.kind);
}
template <class Visitor>
void visit_fields(Visitor& v, SmokeRecord& r) {
    v(r.x), v(r.y), v(r.life);
}
template <class Visitor>
void visit_fields(Visitor& v, BloodDropRecord& r) {
    v(r.x), v(r.y), v(r.direction), v(r.vertical_speed);
}
// The tilt comes first.
template <class Visitor>
void visit_fields(Visitor& v, MountedGunRecord& r) {
    v(r.tilt), v(r.x), v(r.y), v(r.gun_angle);
}
// has_pilot stands after gun_angle.
template <class Visitor>
void visit_fields(Visitor& v, HelicopterRecord& h) {
    v(h.x), v(h.y), v(h.vertical_speed), v(h.horizontal_speed), v(h.tilt), v(h.health);
    v(h.rockets), v(h.rocket_reload), v(h.accuracy), v(h.pilot_name), v(h.aim_x), v(h.aim_y);
    v(h.team), v(h.target_name), v(h.has_target), v(h.destination_x), v(h.gun_x), v(h.gun_y);
    v(h.gun_angle), v(h.has_pilot), v(h.facing_left), v(h.model), v(h.guided_missiles);
    v(h.guided_reload), v(h.spare_67);
}
template <class Visitor>
void visit_fields(Visitor& v, TerrainPieceRecord& r) {
    v(r.x), v(r.y), v(r.piece_id), v(r.width), v(r.height);
}
template <class Visitor>
void visit_fields(Visitor& v, TriangleRecord& r) {
    v(r.x1), v(r.y1), v(r.x2), v(r.y2), v(r.x3), v(r.y3), v(r.material), v(r.spare_25);
}
template <class Visitor>
void visit_fields(Visitor& v, LadderRecord& r) {
    v(r.x), v(r.y), v(r.width), v(r.height);
}
template <class Visitor>
void visit_fields(Visitor& v, GuidedMissileRecord& r) {
    v(r.x), v(r.y), v(r.heading), v(r.team);
}
